#pragma once

#include "engine/core/GameObject.h"

namespace yuki {

// Two developer controls that move the clock by a quarter of an hour without saving.
class DebagMaster : public ComponentOf<DebagMaster> {
  public:
    void AddTime();
    void TakeTime();
};

// The controls as two buttons at the top left of `canvas`.
DebagMaster& BuildDebagMaster(GameObject& canvas);

}  // namespace yuki
