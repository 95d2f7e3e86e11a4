/*
 * Runs the game on a web page: Create builds the backend, renderer, sound, world, taps and frame
 * loop, and RunFrame then steps them. The loop calls back into onInput for the frame's events and
 * into draw for its picture. Input pushed by a command goes through the backend's queue, so it
 * takes the same way as the page's own.
 */
#include "app/web/WebGame.h"

#include <algorithm>
#include <cmath>

#include "app/BenchScene.h"
#include "app/PlayerShortcuts.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/font/Font.h"
#include "engine/platform/Application.h"
#include "engine/render/SceneCamera.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "game/inventory/InventoryBuilder.h"
#include "game/inventory/ItemIcons.h"
#include "game/inventory/ZoomTouchInput.h"
#include "game/session/GameScene.h"
#include "game/title/TitleScene.h"

namespace yuki {

// Answers null when the page gives no graphics context or no renderer; the half-started game is
// then destroyed.
std::unique_ptr<WebGame> WebGame::Create(SaveStore& store, const GameContent& content,
                                         const std::string& firstScene) {
    std::unique_ptr<WebGame> game(new WebGame());
    if (!game->start(store, content, firstScene)) return nullptr;
    return game;
}

bool WebGame::start(SaveStore& store, const GameContent& content, const std::string& firstScene) {
    _backend = std::make_unique<WebBackend>();
    if (!_backend->hasContext()) return false;
    _renderer = Renderer::Create();
    if (!_renderer) return false;
    _scene = std::make_unique<SceneRenderer>(Font::OpenDefault());
    // Kept by address for DrawItemPictures, so the content must outlive the game.
    _content = &content;

    _audio = std::make_unique<WebAudioOutput>();
    // Set before the first scene loads, so that its sources have an output from the start.
    AudioSource::SetOutput(_audio.get());

    // Quit request and clock are shared by the whole program, so a new game clears what an earlier
    // one left.
    Application::ResetQuit();
    Time::Reset();
    _world = std::make_unique<World>();
    RegisterGameScene(*_world, store, content);
    RegisterTitleScene(*_world, store);
    _world->LoadSceneNow(firstScene);
    _taps = std::make_unique<TapRouter>(*_world);
    _taps->SetWindowSize(_backend->windowSize(), _backend->drawableSize());
    AimTapsThroughMainCamera(*_taps, [this] { return _backend->drawableSize(); });
    _loop = std::make_unique<FrameLoop>(*_world, *_backend);
    // The callbacks hold `this`, so the game must stay at one address; Create keeps it on the
    // heap.
    _loop->SetInputHandler([this](const std::vector<InputEvent>& events) { onInput(events); });
    _loop->SetRenderer([this] { draw(); });
    _loop->SetPauseListener([](bool paused) { WebAudioOutput::SetSuspended(paused); });
    BindPlayerShortcuts(*_taps);
    return true;
}

// Users go before what they use: the loop refers to world and backend, and the taps to the world.
WebGame::~WebGame() {
    _loop.reset();
    _taps.reset();
    _world.reset();
    // Cleared only if it is still this game's, so that another's output is left in place.
    if (AudioSource::output() == _audio.get()) AudioSource::SetOutput(nullptr);
    _audio.reset();
    _scene.reset();
    _renderer.reset();
    _backend.reset();
}

// Both settings must be in place before the loop runs, as it steps by the first and calls draw,
// which reads the second.
bool WebGame::RunFrame(double seconds, bool draw) {
    _backend->SetNextStep(seconds);
    _drawThisFrame = draw;
    return _loop->RunFrame();
}

void WebGame::DrawItemPictures() {
    float scale = CanvasScaling::For(_backend->drawableSize(), Canvas::kReferenceSize).scale;
    // Rounded up so that a picture is not smaller than its slot on screen: 50.2 pixels become 51.
    int pixels = static_cast<int>(std::ceil(SlotPictureSize() * scale));
    UiTextures& textures = _scene->textures();
    ItemIcons::Bake(*_renderer, _content->items, pixels, [&textures](std::unique_ptr<Texture> texture) {
        return textures.Add(std::move(texture));
    });
}

void WebGame::ShowHeaviestView() {
    // The scene's Start steps place its camera and managers first.
    RunFrame(1.0 / 30.0, false);
    auto views = CameraViews(*_world);
    std::size_t best = 0, most = 0;
    for (std::size_t i = 0; i < views.size(); ++i) {
        views[i]();
        RunFrame(1.0 / 30.0, false);
        std::size_t meshes =
            MeshesInView(*_scene, *_world, _backend->drawableWidth(), _backend->drawableHeight());
        // The strict comparison keeps the first of equally heavy views, and view 0 when no view
        // shows a mesh.
        if (meshes > most) best = i, most = meshes;
    }
    // The search left the last view in place, so the best one is set again.
    if (!views.empty()) views[best]();
    ShowBenchLook(*_world, _scene->snowEffectName);
    Log::Info("bench view " + std::to_string(best) + " of " + std::to_string(views.size()) + ": " +
              std::to_string(most) + " meshes in view");
}

void WebGame::onInput(const std::vector<InputEvent>& events) {
    // The UI is laid out in canvas pixels, which outnumber CSS pixels on a phone's screen.
    _taps->SetWindowSize(_backend->windowSize(), _backend->drawableSize());
    for (const InputEvent& e : events) ZoomTouchInput::Handle(_taps->HandleWindowEvent(e));
}

void WebGame::Push(InputEvent e) {
    _taps->SetWindowSize(_backend->windowSize(), _backend->drawableSize());
    // Commands give reference-canvas units while onInput expects window pixels; the sizes are
    // refreshed first because the conversion depends on them.
    e.position = _taps->ReferenceToWindowPixels(e.position);
    _backend->Push(e);
}

void WebGame::draw() {
    if (!_drawThisFrame) return;
    RenderFrame frame = _scene->BuildScene(*_world, _backend->drawableWidth(), _backend->drawableHeight());
    _renderer->DrawScene(frame);
    // The UI joins the frame after the scene is drawn and before Present, which puts it on top.
    _scene->AddUi(*_world, frame);
    _renderer->Present(frame);
    // Skipped frames return above and are not counted.
    ++_framesDrawn;
}

}  // namespace yuki
