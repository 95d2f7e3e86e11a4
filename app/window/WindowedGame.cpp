#include "app/window/WindowedGame.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "app/window/FrameStats.h"
#include "engine/content/AssetFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/font/Font.h"
#include "engine/platform/Application.h"
#include "engine/platform/sdl/DriverPin.h"
#include "engine/render/Gl.h"
#include "engine/scene/AudioSource.h"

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
    _scene = std::make_unique<SceneRenderer>(Font::OpenDefault(AssetFolder::Current().fonts()));
    // Only a screenshot reads a frame back; the game's own pictures keep theirs as they are drawn.
    _renderer->SetKeepsFrame(_run.readsFrames || !_run.screenshotFile.empty());
    _audio = std::make_unique<AudioDevice>();
    _mixer = std::make_unique<MixerOutput>(*_audio, AssetFolder::Current().sounds());
    AudioSource::SetOutput(_mixer.get());

    SessionScreen screen{_renderer.get(), _scene.get(), MultisampleCount(*_renderer)};
    _session = std::make_unique<GameSession>(*_backend, _run.play, screen, _run.fixedStepSeconds);
    _session->SetPauseListener([this](bool paused) { _audio->SetSuspended(paused); });
    return true;
}

WindowedGame::~WindowedGame() {
    _session.reset();
    if (AudioSource::output() == _mixer.get()) AudioSource::SetOutput(nullptr);
}

bool WindowedGame::RunFrame() {
    bool going = _session->RunFrame();
    if (!_run.screenshotFile.empty() && Time::Reached(_run.screenshotAfter)) {
        _screenshotOk = _renderer->SaveScreenshot(_run.screenshotFile);
        Application::Quit();
        going = false;
    }
    _pacer.Wait();
    return going;
}

bool WindowedGame::Play() {
    while (RunFrame()) {
    }
    return _screenshotOk;
}

double WindowedGame::timedSceneFrame() {
    auto start = std::chrono::steady_clock::now();
    _session->RunFrame();
    glFinish();
    return Milliseconds(std::chrono::steady_clock::now() - start);
}

double WindowedGame::timedBareFrame() {
    const RenderFrame& last = _session->lastFrame();
    RenderFrame bare;
    bare.width = last.width;
    bare.height = last.height;
    bare.msaaSamples = last.msaaSamples;
    bare.camera = last.camera;
    bare.post = last.post;
    auto start = std::chrono::steady_clock::now();
    _renderer->Render(bare);
    _backend->EndFrame();
    glFinish();
    return Milliseconds(std::chrono::steady_clock::now() - start);
}

double WindowedGame::timedFloorFrame() {
    auto start = std::chrono::steady_clock::now();
    _floor->Draw();
    _backend->EndFrame();
    glFinish();
    return Milliseconds(std::chrono::steady_clock::now() - start);
}

bool WindowedGame::Bench(double seconds) {
    _session->ShowBusiestView();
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
