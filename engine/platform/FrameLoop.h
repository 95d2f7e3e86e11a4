#pragma once

#include <functional>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Backend.h"

namespace yuki {

// Drives one world on one back end: clock, input, update, drawing, end of frame.
class FrameLoop {
public:
    using InputHandler = std::function<void(const std::vector<InputEvent>&)>;
    using Renderer = std::function<void()>;

    FrameLoop(World& world, Backend& backend) : _world(world), _backend(backend) {}

    void SetInputHandler(InputHandler handler) { _onInput = std::move(handler); }
    void SetRenderer(Renderer renderer) { _onRender = std::move(renderer); }

    // One frame; false once the game or the window asked to quit.
    bool RunFrame();
    // Frames until quit.
    void Run();
    // Frames until `seconds` of game time have passed (or quit); answers the frames run.
    int RunFor(double seconds);

private:
    World& _world;
    Backend& _backend;
    InputHandler _onInput;
    Renderer _onRender;
    std::vector<InputEvent> _events;
};

}  // namespace yuki
