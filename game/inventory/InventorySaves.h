#pragma once

#include "game/foundation/SaveSeams.h"

namespace yuki {

// The inventory's seam to the save data, over the bar's and the checklist's instances.
InventorySeam& InventorySaves();

}  // namespace yuki
