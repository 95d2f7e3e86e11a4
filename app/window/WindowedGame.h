#pragma once

#include <memory>
#include <vector>

#include "app/window/FloorPass.h"
#include "app/window/FrameStats.h"
#include "app/window/SteppedBackend.h"
#include "app/window/WindowRun.h"
#include "engine/core/World.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/platform/sdl/audio/AudioDevice.h"
#include "engine/platform/sdl/audio/MixerOutput.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/TapRouter.h"

namespace yuki {

// One run of the game in an SDL window: everything RunWindowed wires together, in the order it has to
// go away again (the world before the sound it plays and the GL objects before their context).
class WindowedGame {
  public:
    // Nothing (with a log line) when the window or the renderer cannot be made.
    static std::unique_ptr<WindowedGame> Create(const WindowRun& run);
    ~WindowedGame();
    WindowedGame(const WindowedGame&) = delete;
    WindowedGame& operator=(const WindowedGame&) = delete;

    // Until quit, or until the screenshot is written; false when the screenshot failed.
    bool Play();
    // Scene, bare and floor frames in turns; prints the figures. False when the floor pass cannot be made.
    bool Bench(double seconds);

    // One frame, then the wait that keeps the window's pace; false once the game or the window asked to quit.
    bool RunFrame() {
        bool going = _loop->RunFrame();
        _pacer.Wait();
        return going;
    }
    // Input for the next frame, in reference-canvas units, as a finger would give it.
    void Push(InputEvent e);
    // The last frame drawn, as PNG.
    bool SaveScreenshot(const std::string& file) const { return _renderer->SaveScreenshot(file); }
    World& world() { return *_world; }
    bool paused() const { return _loop->paused(); }
    const TapRouter& taps() const { return *_taps; }

  private:
    explicit WindowedGame(const WindowRun& run) : _run(run) {}
    bool start();
    void onInput(const std::vector<InputEvent>& events);
    void draw();
    void handBackFreedHeap();
    void showBenchLook();
    void showHeaviestView();
    std::size_t meshesInView();
    double timedSceneFrame();
    double timedBareFrame();
    double timedFloorFrame();

    WindowRun _run;
    std::unique_ptr<SdlBackend> _backend;
    std::unique_ptr<SteppedBackend> _stepped;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<FloorPass> _floor;
    std::unique_ptr<SceneRenderer> _scene;
    std::unique_ptr<AudioDevice> _audio;
    std::unique_ptr<MixerOutput> _mixer;
    std::unique_ptr<World> _world;
    std::unique_ptr<TapRouter> _taps;
    std::unique_ptr<FrameLoop> _loop;
    FramePacer _pacer{0};
    RenderFrame _lastFrame;
    int _samples = 0;
    bool _screenshotOk = true;
    int _framesSinceTrim = 0;
};

}  // namespace yuki
