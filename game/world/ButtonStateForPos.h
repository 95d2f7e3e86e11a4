#pragma once

#include "engine/core/Component.h"

namespace yuki {

// Placed on a viewpoint: the bottom buttons that make no sense while the camera stands there.
class ButtonStateForPos : public ComponentOf<ButtonStateForPos> {
  public:
    bool turnRightButtonOff = false;
    bool turnZoomButtonOff = false;
    bool turnLeftButtonOff = false;

    void ChangeButtonState();
};

}  // namespace yuki
