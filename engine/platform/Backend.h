#pragma once

#include <vector>

#include "engine/core/InputEvent.h"

namespace yuki {

// What the frame loop needs from a platform: time, input and a place to draw.
// The SDL window and the headless stepper both implement it.
class Backend {
  public:
    virtual ~Backend() = default;
    // Seconds that this frame advances the game clock.
    virtual double BeginFrame(std::vector<InputEvent>& events) = 0;
    // Shows the frame (swap, or nothing). It never waits for the next frame's time: pacing is the host's.
    virtual void EndFrame() = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual bool hasWindow() const = 0;
};

}  // namespace yuki
