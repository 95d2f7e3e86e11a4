#pragma once

#include "game/foundation/SaveSeams.h"

namespace yuki {

// The hint list's seam to the save data, over the hint panel's instance.
HintSeam& HintSaves();

}  // namespace yuki
