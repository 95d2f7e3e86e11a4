#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/World.h"

namespace yuki {

// What a tester asks of the running game: the loaded scene and, in the game scene, the camera,
// clock, inventory and selection, checklist, dialogue and open panels. Parts the scene lacks are
// left out rather than guessed.
nlohmann::json GameStateJson(const World& world);

}  // namespace yuki
