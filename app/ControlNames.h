#pragma once

#include <string>

#include "engine/ui/TapRouter.h"

namespace yuki {

// The stable, readable name of a tap target for the control protocol.
//   UI buttons:   "ui/" + the button object's name ("ui/TurnRight"); a name ending in a number
//                 splits it off ("Slot3" -> "ui/Slot/3"); siblings of one name are numbered in
//                 order ("ui/Row/0", "ui/Row/1").
//   World targets: the object's path below the world root as the world builder names it
//                 ("world/8/move/9", "world/8/event/Fishing/0", "world/1/items/Rope").
std::string ControlName(const TapTarget& target);

}  // namespace yuki
