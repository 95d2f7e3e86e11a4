#pragma once

#include "engine/core/Component.h"

namespace yuki {

// Bounces its object to full size each time it is shown, from whatever scale it has then.
class Bound : public ComponentOf<Bound> {
  protected:
    void OnEnable() override;
};

}  // namespace yuki
