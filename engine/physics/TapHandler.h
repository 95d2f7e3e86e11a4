#pragma once

namespace yuki {

// Implemented by components that answer a tap on their object's collider
// (or on a collider of one of their object's children).
class TapHandler {
  public:
    virtual ~TapHandler() = default;
    virtual void OnTap() = 0;
    // Whether a tap here does anything a player sees; a handler that stands only to keep taps from what
    // lies behind it answers false, and the tap counts as one that reached nothing.
    virtual bool AnswersTap() const { return true; }
};

}  // namespace yuki
