#pragma once

#include "engine/core/Component.h"

namespace yuki {

// Springs its object to full size each time it is shown, from whatever scale it has then.
class PopUp : public ComponentOf<PopUp> {
  protected:
    void OnEnable() override;
};

}  // namespace yuki
