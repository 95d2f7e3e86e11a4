#include "app/window/WindowedGame.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <tuple>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "app/BenchScene.h"
#include "app/window/TestScene.h"
#include "engine/content/AssetFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/font/Font.h"
#include "engine/platform/Application.h"
#include "engine/platform/sdl/DriverPin.h"
#include "engine/render/Gl.h"
#include "engine/render/SceneCamera.h"
#include "engine/render/ViewFrustum.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/VisualEffect.h"
#include "engine/scene/Volume.h"

namespace yuki {

namespace {

// On a rasteriser that runs on the processor every sample costs about as much as a pixel: four samples
// would draw the whole picture four times over on the smallest machine. There edges go unsmoothed, unless
// YUKI_MSAA asks for samples (0 to 4).
int MultisampleCount(const Renderer& renderer) {
    constexpr int kMostSamples = 4;
    if (const char* asked = std::getenv("YUKI_MSAA")) return std::clamp(std::atoi(asked), 0, kMostSamples);
    if (!renderer.drawsInSoftware()) return kMostSamples;
    Log::Info("software rasteriser: edges drawn without multisampling (YUKI_MSAA=4 smooths them)");
    return 0;
}
// Frames of each kind the bench runs before it measures: shaders, meshes and glyphs are made then.
constexpr int kBenchWarmUpFrames = 10;

void LoadTestScene(World& world) {
    world.RegisterScene(test_scene::kName, BuildTestScene);
    world.LoadSceneNow(test_scene::kName);
}

double Milliseconds(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

}  // namespace

std::unique_ptr<WindowedGame> WindowedGame::Create(const WindowRun& run) {
    std::unique_ptr<WindowedGame> game(new WindowedGame(run));
    if (!game->start()) return nullptr;
    return game;
}

bool WindowedGame::start() {
    SdlBackendOptions options;
    options.width = _run.width;
    options.height = _run.height;
    bool measuring = _run.benchSeconds > 0;
    options.hidden = measuring || !_run.screenshotFile.empty();
    bool unpaced = measuring || _run.frameRate <= 0;
    options.vsync = !unpaced;
    // The bench measures as fast as frames go; the game keeps its 30 Hz.
    _pacer = FramePacer(unpaced ? 0 : _run.frameRate);
    _backend = SdlBackend::Create(options);
    if (!_backend) return false;
    PinLoadedLibraries();
    _renderer = Renderer::Create();
    if (!_renderer) return false;
    _samples = MultisampleCount(*_renderer);
    _scene = std::make_unique<SceneRenderer>(Font::OpenDefault());
    // Only a screenshot reads a frame back; the game's own pictures keep theirs as they are drawn.
    _renderer->SetKeepsFrame(_run.readsFrames || !_run.screenshotFile.empty());
    if (_run.drawPictures) _run.drawPictures(*_renderer, _scene->textures(), _backend->drawableSize());
    _audio = std::make_unique<AudioDevice>();
    _mixer = std::make_unique<MixerOutput>(*_audio, AssetFolder::Current().sounds());
    AudioSource::SetOutput(_mixer.get());

    Application::ResetQuit();
    Time::Reset();
    _world = std::make_unique<World>();
    if (_run.setup)
        _run.setup(*_world);
    else
        LoadTestScene(*_world);
    _taps = std::make_unique<TapRouter>(*_world);
    _taps->SetWindowSize(_backend->windowSize(), _backend->drawableSize());
    AimTapsThroughMainCamera(*_taps, [this] { return _backend->drawableSize(); });
    _stepped = std::make_unique<SteppedBackend>(*_backend, _run.fixedStepSeconds);
    _loop = std::make_unique<FrameLoop>(*_world, *_stepped);
    _loop->SetInputHandler([this](const std::vector<InputEvent>& events) { onInput(events); });
    _loop->SetRenderer([this] { draw(); });
    _loop->SetPauseListener([this](bool paused) { _audio->SetSuspended(paused); });
    if (_run.bindInput) _run.bindInput(*_taps);
    return true;
}

WindowedGame::~WindowedGame() {
    _loop.reset();
    _stepped.reset();
    _taps.reset();
    _world.reset();
    if (AudioSource::output() == _mixer.get()) AudioSource::SetOutput(nullptr);
    _mixer.reset();
    _audio.reset();
    _scene.reset();
    _renderer.reset();
    _backend.reset();
}

void WindowedGame::onInput(const std::vector<InputEvent>& events) {
    // The UI is laid out in drawable pixels; on a high-DPI screen those outnumber the window's.
    _taps->SetWindowSize(_backend->windowSize(), _backend->drawableSize());
    for (const InputEvent& e : events) {
        InputEvent routed = _taps->HandleWindowEvent(e);
        if (_run.onPointer) _run.onPointer(routed);
    }
}

void WindowedGame::Push(InputEvent e) {
    // Window pixels, which onInput scales back to the drawable the taps are routed in.
    _taps->SetWindowSize(_backend->windowSize(), _backend->drawableSize());
    e.position = _taps->ReferenceToWindowPixels(e.position);
    _stepped->Push(e);
}

void WindowedGame::draw() {
    if (_run.beforeFrame) _run.beforeFrame(*_renderer, *_scene, *_world);
    _lastFrame = _scene->BuildScene(*_world, _backend->drawableWidth(), _backend->drawableHeight());
    _lastFrame.msaaSamples = _samples;
    _renderer->DrawScene(_lastFrame);
    // Laid out while the 3D view is being drawn.
    _scene->AddUi(*_world, _lastFrame);
    _renderer->Present(_lastFrame);
    handBackFreedHeap();
    if (_run.screenshotFile.empty() || !Time::Reached(_run.screenshotAfter)) return;
    _screenshotOk = _renderer->SaveScreenshot(_run.screenshotFile);
    Application::Quit();
}

// A software renderer compiles shaders as scenes, lights and states first reach it, and its compiler frees
// megabytes of working memory afterwards, which glibc keeps in the middle of the heap. Handing free pages
// back once a second of frames keeps them from staying resident under the meshes that come after.
void WindowedGame::handBackFreedHeap() {
#ifdef __GLIBC__
    constexpr int kFramesBetween = 60;
    if (++_framesSinceTrim < kFramesBetween) return;
    _framesSinceTrim = 0;
    malloc_trim(0);
#endif
}

bool WindowedGame::Play() {
    while (RunFrame()) {
    }
    return _screenshotOk;
}

void WindowedGame::showBenchLook() { ShowBenchLook(*_world, _scene->snowEffectName); }

double WindowedGame::timedSceneFrame() {
    auto start = std::chrono::steady_clock::now();
    _loop->RunFrame();
    glFinish();
    return Milliseconds(std::chrono::steady_clock::now() - start);
}

double WindowedGame::timedBareFrame() {
    RenderFrame bare;
    bare.width = _lastFrame.width;
    bare.height = _lastFrame.height;
    bare.msaaSamples = _lastFrame.msaaSamples;
    bare.camera = _lastFrame.camera;
    bare.post = _lastFrame.post;
    auto start = std::chrono::steady_clock::now();
    _renderer->Render(bare);
    _backend->EndFrame();
    glFinish();
    return Milliseconds(std::chrono::steady_clock::now() - start);
}

std::size_t WindowedGame::meshesInView() {
    return MeshesInView(*_scene, *_world, _backend->drawableWidth(), _backend->drawableHeight());
}

void WindowedGame::showHeaviestView() {
    if (!_run.benchViews) return;
    // The scene's Start steps place its camera and managers first.
    _loop->RunFrame();
    auto views = _run.benchViews(*_world);
    std::size_t best = 0, most = 0;
    for (std::size_t i = 0; i < views.size(); ++i) {
        views[i]();
        _loop->RunFrame();
        std::size_t meshes = meshesInView();
        if (meshes > most) std::tie(best, most) = std::tuple(i, meshes);
    }
    if (views.empty()) return;
    views[best]();
    Log::Info("bench view " + std::to_string(best) + " of " + std::to_string(views.size()) + ": " +
              std::to_string(most) + " meshes in view");
}

double WindowedGame::timedFloorFrame() {
    auto start = std::chrono::steady_clock::now();
    _floor->Draw();
    _backend->EndFrame();
    glFinish();
    return Milliseconds(std::chrono::steady_clock::now() - start);
}

bool WindowedGame::Bench(double seconds) {
    showHeaviestView();
    showBenchLook();
    _floor = FloorPass::Create(_backend->drawableWidth(), _backend->drawableHeight());
    if (!_floor) return false;
    for (int i = 0; i < kBenchWarmUpFrames; ++i) {
        timedSceneFrame();
        timedBareFrame();
        timedFloorFrame();
    }
    FrameStats scene, bare, floor;
    // Turns, so that whatever else the machine does weighs on every kind alike.
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until && !Application::quitRequested()) {
        scene.Add(timedSceneFrame());
        bare.Add(timedBareFrame());
        floor.Add(timedFloorFrame());
    }
    auto over = [](const FrameStats& a, const FrameStats& b) {
        return b.Mean() > 0 ? a.Mean() / b.Mean() : 0.0;
    };
    std::printf("%s\n%s\n%s\nscene/floor %.2f\nratio %.2f\n", scene.Line("scene").c_str(),
                bare.Line("bare").c_str(), floor.Line("floor").c_str(), over(scene, floor),
                over(scene, bare));
    std::fflush(stdout);
    return true;
}

}  // namespace yuki
