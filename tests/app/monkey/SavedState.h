#pragma once

#include <nlohmann/json.hpp>

#include "engine/save/SaveStore.h"

namespace yuki {

// What the save store holds of a play, in the shape of the control protocol's state: camera,
// clock, inventory, checklist and event flags. A missing key reads as the fresh play's value, as
// the game scene's start-up would read it; `shown` gives the inventory's slot count.
nlohmann::json SavedState(const SaveStore& store, const nlohmann::json& shown);

}  // namespace yuki
