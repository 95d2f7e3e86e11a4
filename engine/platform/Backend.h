#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace yuki {

// One thing that happened between two frames, as the back end saw it.
// Pointer positions are window pixels with the origin at the top left.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Key, Resize, Quit, Focus };
    Type type = Type::PointerMove;
    int pointerId = 0;  // 0 is the mouse; touch fingers count from 1
    Vec2 position;
    int key = 0;        // SDL keycode for Key events
    int width = 0, height = 0;  // Resize
    bool focused = true;        // Focus: the window is shown and in front (false: minimised or behind)
};

// What the frame loop needs from a platform: time, input and a place to draw.
// The SDL window and the headless stepper both implement it.
class Backend {
public:
    virtual ~Backend() = default;
    // Seconds that this frame advances the game clock.
    virtual double BeginFrame(std::vector<InputEvent>& events) = 0;
    // Shows the frame (swap, or nothing) and waits out the rest of the frame's time.
    virtual void EndFrame() = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual bool HasWindow() const = 0;
};

}  // namespace yuki
