#pragma once

namespace yuki {

// Implemented by components that answer a tap on their object's collider
// (or on a collider of one of their object's children).
class TapHandler {
  public:
    virtual ~TapHandler() = default;
    virtual void OnTap() = 0;
};

}  // namespace yuki
