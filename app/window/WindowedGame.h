#pragma once

#include <memory>
#include <string>

#include "app/GameSession.h"
#include "app/window/FloorPass.h"
#include "app/window/WindowRun.h"
#include "engine/platform/FramePacer.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/platform/sdl/audio/AudioDevice.h"
#include "engine/platform/sdl/audio/MixerOutput.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"

namespace yuki {

// The game session in an SDL window: the window, GL, the sound and the 30 Hz pace around it, in the
// order they have to go away again (the session before the sound it plays, the GL objects before their
// context).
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
    bool RunFrame();
    // The last frame drawn, as PNG.
    bool SaveScreenshot(const std::string& file) const { return _renderer->SaveScreenshot(file); }
    GameSession& session() { return *_session; }

  private:
    explicit WindowedGame(const WindowRun& run) : _run(run) {}
    bool start();
    double timedSceneFrame();
    double timedBareFrame();
    double timedFloorFrame();

    WindowRun _run;
    std::unique_ptr<SdlBackend> _backend;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<FloorPass> _floor;
    std::unique_ptr<SceneRenderer> _scene;
    std::unique_ptr<AudioDevice> _audio;
    std::unique_ptr<MixerOutput> _mixer;
    std::unique_ptr<GameSession> _session;
    FramePacer _pacer{0};
    bool _screenshotOk = true;
};

}  // namespace yuki
