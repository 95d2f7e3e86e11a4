#pragma once

#include "game/foundation/SaveSeams.h"

namespace yuki {

// The world's seam to the save data, over the instances of its camera, tap-target, field-item, clock,
// sound and canvas managers.
WorldSeam& WorldSaves();

}  // namespace yuki
