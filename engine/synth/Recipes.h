#pragma once

#include <span>
#include <string_view>

#include "engine/synth/Wave.h"

namespace yuki::synth {

// One clip the game loads, by file stem. The one-shots come first, in the game's sound-name order
// (button = 0 ... endsound = 14), then the two loops.
struct ClipRecipe {
    std::string_view name;
    Wave (*render)();
    bool loops;
};

std::span<const ClipRecipe> ClipRecipes();
// Null when no clip has that name.
const ClipRecipe* FindRecipe(std::string_view name);

}  // namespace yuki::synth
