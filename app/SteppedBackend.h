#pragma once

#include <algorithm>
#include <vector>

#include "engine/platform/Backend.h"

namespace yuki {

// The window's back end with a fixed game step, and with input a control script adds to the window's own.
// Scripts then see the same frames as without a window, however slowly the picture renders. With a fixed
// step the window's own focus changes are left out, so a script is not held when the desktop looks away;
// a script sends its own.
class SteppedBackend final : public Backend {
  public:
    SteppedBackend(Backend& window, double stepSeconds) : _window(window), _step(stepSeconds) {}

    // Delivered with the next frame, in window pixels.
    void Push(const InputEvent& e) { _pushed.push_back(e); }

    double BeginFrame(std::vector<InputEvent>& events) override {
        std::size_t before = events.size();
        double seconds = _window.BeginFrame(events);
        if (_step > 0)
            events.erase(
                std::remove_if(events.begin() + static_cast<std::ptrdiff_t>(before), events.end(),
                               [](const InputEvent& e) { return e.type == InputEvent::Type::Focus; }),
                events.end());
        events.insert(events.end(), _pushed.begin(), _pushed.end());
        _pushed.clear();
        return _step > 0 ? _step : seconds;
    }
    void EndFrame() override { _window.EndFrame(); }
    int width() const override { return _window.width(); }
    int height() const override { return _window.height(); }
    int drawableWidth() const override { return _window.drawableWidth(); }
    int drawableHeight() const override { return _window.drawableHeight(); }
    bool hasWindow() const override { return _window.hasWindow(); }

  private:
    Backend& _window;
    double _step;
    std::vector<InputEvent> _pushed;
};

}  // namespace yuki
