/*
 * Holds the one table that ties clip names to the functions that render them, and serves it whole
 * or by name without rendering anything.
 */
#include "engine/synth/Recipes.h"

#include <algorithm>
#include <array>

#include "engine/synth/Clips.h"

namespace yuki::synth {
namespace {

// The array size must follow the list; the last field is true for the two loops only.
constexpr std::array<ClipRecipe, 17> recipes{{
    {"button", ButtonClip, false},
    {"call", CallClip, false},
    {"fired", FiredClip, false},
    {"fish", FishClip, false},
    {"fishing", FishingClip, false},
    {"helicopter", HelicopterClip, false},
    {"inspiration", InspirationClip, false},
    {"walk1", WalkClip1, false},
    {"walk2", WalkClip2, false},
    {"get", GetClip, false},
    {"dig", DigClip, false},
    {"split", SplitClip, false},
    {"firewood", FirewoodClip, false},
    {"ED", EndingJingleClip, false},
    {"endsound", EndSoundClip, false},
    {"field", FieldWindLoop, true},
    {"title", TitleMusicLoop, true},
}};

}  // namespace

std::span<const ClipRecipe> ClipRecipes() { return recipes; }

// The match is exact and case-sensitive, so "ed" gives null where "ED" is found. The pointer leads
// into the static table and stays valid for the whole run.
const ClipRecipe* FindRecipe(std::string_view name) {
    const auto it =
        std::find_if(recipes.begin(), recipes.end(), [&](const ClipRecipe& r) { return r.name == name; });
    return it == recipes.end() ? nullptr : &*it;
}

}  // namespace yuki::synth
