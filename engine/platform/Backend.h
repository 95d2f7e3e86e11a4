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
    // The window's size in its own pixels, in which pointer events come.
    virtual int width() const = 0;
    virtual int height() const = 0;
    // The drawable's size in pixels: more than the window's on a high-DPI screen or a phone's canvas.
    virtual int drawableWidth() const { return width(); }
    virtual int drawableHeight() const { return height(); }
    Vec2 windowSize() const { return {static_cast<float>(width()), static_cast<float>(height())}; }
    Vec2 drawableSize() const {
        return {static_cast<float>(drawableWidth()), static_cast<float>(drawableHeight())};
    }
    virtual bool hasWindow() const = 0;
};

}  // namespace yuki
