#pragma once

#include "engine/core/Component.h"
#include "engine/physics/TapHandler.h"

namespace yuki {

// On a tap target of the world: a tap moves the camera to another scene or onto a zoom point.
class CameraTapBinding : public ComponentOf<CameraTapBinding>, public TapHandler {
  public:
    enum class Action { Move, Zoom };
    Action action = Action::Move;
    // The destination scene or the zoom index.
    int number = 0;

    void OnTap() override;
};

}  // namespace yuki
