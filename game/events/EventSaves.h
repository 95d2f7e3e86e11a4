#pragma once

#include "game/foundation/SaveSeams.h"

namespace yuki {

// The events' seam to the save data, over the event manager's instance.
EventSeam& EventSaves();

}  // namespace yuki
