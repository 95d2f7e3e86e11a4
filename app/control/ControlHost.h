#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/platform/Backend.h"

namespace yuki {

// Something a tap can reach now: its stable name and where to tap it, in
// reference-canvas coordinates (1080 x 1920, origin top left).
struct ControlTarget {
    std::string name;
    Vec2 centre;
};

// What the control protocol needs of a running game.
class ControlHost {
  public:
    virtual ~ControlHost() = default;
    virtual std::vector<ControlTarget> Targets() = 0;
    // Pointer input in reference-canvas coordinates, delivered with the next frame.
    virtual void Pointer(InputEvent::Type type, Vec2 at, int pointerId) = 0;
    // Any other input (a key, the window going to the background and back), delivered with the next frame
    // as the window would deliver it.
    virtual void Send(const InputEvent& event) = 0;
    virtual void RunFrames(int frames) = 0;
    virtual double frameSeconds() const = 0;
    virtual nlohmann::json State() = 0;
    // Log lines written since the previous call, and how many of those the log no longer held.
    virtual Log::Unread NewLogLines() = 0;
    virtual bool Running() const = 0;
    virtual void Quit() = 0;
    // Writes the last frame drawn as PNG; answers why not, or nothing when written.
    virtual std::string Screenshot(const std::string& file) {
        (void)file;
        return "no picture without a window";
    }
};

}  // namespace yuki
