#pragma once

#include <functional>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Backend.h"

namespace yuki {

// Drives one world on one back end: clock, input, update, drawing, end of frame, and the commit of what
// the frame saved, before it is shown.
// While the window is in the background (a Focus event with focused false) the game is paused: the
// clock stands, so tweens and routines wait, input other than focus changes is dropped and only drawing
// goes on; the next Focus event with focused true carries on from the same moment.
class FrameLoop {
  public:
    using InputHandler = std::function<void(const std::vector<InputEvent>&)>;
    using Renderer = std::function<void()>;
    // Told when the game pauses (true) and resumes (false): the sound holds with it.
    using PauseListener = std::function<void(bool paused)>;

    FrameLoop(World& world, Backend& backend) : _world(world), _backend(backend) {}

    void SetInputHandler(InputHandler handler) { _onInput = std::move(handler); }
    void SetRenderer(Renderer renderer) { _onRender = std::move(renderer); }
    void SetPauseListener(PauseListener listener) { _onPause = std::move(listener); }
    bool paused() const { return _paused; }

    // One frame, at once: it never waits for the next frame's time (the host paces, see FramePacer), so
    // that a browser can call it from its animation frame. False once the game or the window asked to quit.
    bool RunFrame();
    // Frames until `seconds` of game time have passed (or quit, or pause); answers the frames run.
    int RunFor(double seconds);

  private:
    void setPaused(bool paused);
    void commitSaves();

    World& _world;
    Backend& _backend;
    InputHandler _onInput;
    Renderer _onRender;
    PauseListener _onPause;
    bool _paused = false;
    std::vector<InputEvent> _events;
    std::size_t _sceneLoadsCommitted = 0;
};

}  // namespace yuki
