#pragma once

#include "game/foundation/SaveSeams.h"

namespace yuki {

// The endings' seam to the save data, over the ending manager's and the gallery's instances.
EndingSeam& EndingSaves();

}  // namespace yuki
