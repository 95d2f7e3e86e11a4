#pragma once

#include "engine/core/Component.h"

namespace yuki {

// Spins its object about its own up axis.
class ConstantRotation : public ComponentOf<ConstantRotation> {
  public:
    float rotationSpeed = 10;  // degrees per second

  protected:
    void Update() override;
};

}  // namespace yuki
