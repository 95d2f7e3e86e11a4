/*
 * Sets up a complete game on the headless back end and lets a caller drive it by pushing input and
 * stepping frames. Pushed events wait in the back end until the loop hands them to the handler set
 * in the constructor, which passes them to the tap router and the zoom input. The router finds
 * things in the 3D view through two conversions that look up the main camera at each call.
 */
#include "app/GameHost.h"

#include "app/PlayerShortcuts.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Camera.h"
#include "game/inventory/ZoomTouchInput.h"
#include "game/session/GameScene.h"
#include "game/title/TitleScene.h"

namespace yuki {
namespace {

std::optional<RenderCamera> MainCamera() {
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    const Transform& t = camera->transform();
    RenderCamera view;
    view.position = t.position();
    view.rotation = t.rotation();
    view.fieldOfView = camera->fieldOfView;
    view.nearClip = camera->nearClipPlane;
    view.farClip = camera->farClipPlane;
    return view;
}

}  // namespace

GameHost::GameHost(SaveStore& store, const GameContent& content) {
    // The size must be set before the next call, which copies it into both conversions.
    _router.SetWindowSize({static_cast<float>(_backend.width()), static_cast<float>(_backend.height())});
    aimTapsThroughMainCamera();
    BindPlayerShortcuts(_router);
    // Each event goes to both receivers, the router first. The handler keeps this host's address,
    // so the host must stay where it was built.
    _loop.SetInputHandler([this](const std::vector<InputEvent>& events) {
        for (const InputEvent& e : events) {
            _router.Handle(e);
            ZoomTouchInput::Handle(e);
        }
    });
    RegisterGameScene(_world, store, content);
    RegisterTitleScene(_world, store);
    // The game opens on the title, as on a phone.
    _world.LoadSceneNow("TitleScene");
    // The scene's first frame (its Start steps, the fade-in) runs before the first command, so
    // what `targets` lists is what a tap then reaches.
    _loop.RunFrame();
}

void GameHost::aimTapsThroughMainCamera() {
    Vec2 window = _router.windowSize();
    _router.SetCamera(
        [window](Vec2 point) -> std::optional<Ray> {
            auto camera = MainCamera();
            if (!camera) return std::nullopt;
            return ScreenPointToRay(*camera, point, window);
        },
        [window](Vec3 world) -> std::optional<Vec2> {
            auto camera = MainCamera();
            if (!camera) return std::nullopt;
            Vec4 clip = camera->ViewProjection(window.x / window.y) * Vec4{world.x, world.y, world.z, 1};
            // A point level with or behind the camera has no place on screen, and w is the divisor
            // below.
            if (clip.w <= 0) return std::nullopt;
            // Maps -1..1 to pixels with y turned downwards: in a 540 x 960 window, (0.5, 0.5)
            // after the division becomes (405, 240).
            return Vec2{(clip.x / clip.w + 1) * 0.5f * window.x, (1 - clip.y / clip.w) * 0.5f * window.y};
        });
}

void GameHost::Pointer(InputEvent::Type type, Vec2 at, int pointerId) {
    _backend.Push(InputEvent::Pointer(type, _router.ToWindow(at), pointerId));
}

void GameHost::RunFrames(int frames) {
    // Running is asked before each frame, so fewer frames than requested may run; zero or a
    // negative count runs none.
    for (int i = 0; i < frames && Running(); ++i) _loop.RunFrame();
}

}  // namespace yuki
