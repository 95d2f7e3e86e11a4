/*
 * Joins the world, its taps and the frame loop to a back end and, when there is one, a screen. The
 * constructor loads the first scene and hands the loop two callbacks, one for input and one for
 * drawing; each RunFrame then drives both through the loop. Pushed input is turned into window
 * pixels so that it can take the same way as the back end's own. The count of presented frames
 * decides when the slots' pictures are made.
 */
#include "app/GameSession.h"

#include <cmath>
#include <memory>

#include "app/BenchScene.h"
#include "app/PlayerShortcuts.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneCamera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "game/endings/EndingPictures.h"
#include "game/inventory/InventoryBuilder.h"
#include "game/inventory/ItemIcons.h"
#include "game/inventory/ZoomTouchInput.h"
#include "game/session/GameContent.h"
#include "game/session/GameScene.h"
#include "game/title/TitleScene.h"

namespace yuki {

SessionPlay TheGame(SaveStore& store, const GameContent& content, const std::string& firstScene) {
    SessionPlay play;
    // The scene name is copied into the closure, but the store and content are held by reference,
    // as is the item pointer below, so both must outlive the play.
    play.fill = [&store, &content, firstScene](World& world) {
        RegisterGameScene(world, store, content);
        RegisterTitleScene(world, store);
        world.LoadSceneNow(firstScene);
    };
    play.items = &content.items;
    return play;
}

GameSession::GameSession(Backend& backend, const SessionPlay& play, SessionScreen screen,
                         double fixedStepSeconds)
    : _backend(backend), _stepped(backend, fixedStepSeconds), _screen(screen), _items(play.items) {
    // Quit request and clock are static, so what an earlier session left in them is cleared before
    // the scenes load.
    Application::ResetQuit();
    Time::Reset();
    // The scenes' Awake steps (the title's clamp of the resolution) read the screen's size.
    Screen::Reset();
    Screen::SetWindowSize(_backend.drawableWidth(), _backend.drawableHeight());
    if (play.fill) play.fill(_world);
    // The UI is laid out in drawable pixels, which outnumber the window's on a high-DPI screen or a phone.
    _taps.SetWindowSize(_backend.windowSize(), _backend.drawableSize());
    AimTapsThroughMainCamera(_taps, [this] { return _backend.drawableSize(); });
    BindPlayerShortcuts(_taps);
    _loop.SetInputHandler([this](const std::vector<InputEvent>& events) { onInput(events); });
    _loop.SetRenderer([this] { draw(); });
}

bool GameSession::RunFrame(bool draw) {
    // Zero until a frame has been presented, so the pictures are made at the start of the frame
    // after it.
    if (_framesDrawn > 0) DrawItemPictures();
    // The loop calls draw() without arguments, so the choice travels in this member; an undrawn
    // frame still runs the loop.
    _drawThisFrame = draw;
    return _loop.RunFrame();
}

void GameSession::Push(InputEvent e) {
    _taps.SetWindowSize(_backend.windowSize(), _backend.drawableSize());
    e.position = _taps.ReferenceToWindowPixels(e.position);
    _stepped.Push(e);
}

void GameSession::onInput(const std::vector<InputEvent>& events) {
    _taps.SetWindowSize(_backend.windowSize(), _backend.drawableSize());
    // The zoomed item view follows held fingers in the drawable's pixels, beside the taps.
    for (const InputEvent& e : events) ZoomTouchInput::Handle(_taps.HandleWindowEvent(e));
}

void GameSession::draw() {
    if (!_screen.renderer || !_drawThisFrame) return;
    Renderer& renderer = *_screen.renderer;
    SceneRenderer& scene = *_screen.scene;
    // The gallery's pictures are of this world, drawn before the frame that shows them.
    EndingPictures::Draw(renderer, scene, _world);
    // Replaces the whole frame, so the sample count and height limit have to be set after it and
    // before DrawScene.
    _lastFrame = scene.BuildScene(_world, _backend.drawableWidth(), _backend.drawableHeight());
    _lastFrame.msaaSamples = _screen.msaaSamples;
    _lastFrame.maxRenderHeight = Screen::maxRenderHeight();
    renderer.DrawScene(_lastFrame);
    // Laid out while the 3D view is being drawn.
    scene.AddUi(_world, _lastFrame);
    renderer.Present(_lastFrame);
    ++_framesDrawn;
}

void GameSession::DrawItemPictures() {
    if (_picturesDrawn || !_screen.renderer || !_items) return;
    _picturesDrawn = true;
    float scale = CanvasScaling::For(_backend.drawableSize(), Canvas::kReferenceSize).scale;
    // Rounded up to whole pixels: a slot of 90 units at a scale of 1.25 needs 112.5, so 113.
    int pixels = static_cast<int>(std::ceil(SlotPictureSize() * scale));
    UiTextures& textures = _screen.scene->textures();
    ItemIcons::Bake(*_screen.renderer, *_items, pixels, [&textures](std::unique_ptr<Texture> texture) {
        return textures.Add(std::move(texture));
    });
}

void GameSession::ShowBusiestView() {
    if (!_screen.scene) return;
    // The scene's Start steps place its camera and managers first.
    RunFrame(false);
    auto views = CameraViews(_world);
    std::size_t best = 0, most = 0;
    for (std::size_t i = 0; i < views.size(); ++i) {
        views[i]();
        RunFrame(false);
        std::size_t meshes =
            MeshesInView(*_screen.scene, _world, _backend.drawableWidth(), _backend.drawableHeight());
        // Only a strictly larger count wins, so counts of 40, 75, 75 pick view 1, the earlier of
        // the equals.
        if (meshes > most) best = i, most = meshes;
    }
    // The loop leaves the camera at the last view, so the best one is entered again; the host's
    // next frame is the first to run there.
    if (!views.empty()) views[best]();
    ShowBenchLook(_world, _screen.scene->snowEffectName);
    if (views.empty()) return;
    Log::Info("bench view " + std::to_string(best) + " of " + std::to_string(views.size()) + ": " +
              std::to_string(most) + " meshes in view");
}

}  // namespace yuki
