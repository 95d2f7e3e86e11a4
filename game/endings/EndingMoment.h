#pragma once

#include "engine/core/Math.h"
#include "game/foundation/Records.h"

namespace yuki {

// How the moment an ending was reached looks: a survival at dawn, a bad ending in the night or the storm.
// The ending screen lays `veil` over the field behind its card; the gallery paints a small picture of it
// from the rest (sky above, the snow below, the sun low over the horizon or none, driving snow or none).
struct EndingMoment {
    Color veil;
    Color sky;
    Color horizon;
    Color ground;
    bool sun = false;
    bool storm = false;
    // The viewpoint the sequence ends at: a scene's view in its ring of directions, or one of its zooms.
    int scene = 7;
    bool zoom = true;
    int index = 0;
};

EndingMoment EndingMomentOf(const Ending& ending);

}  // namespace yuki
