#pragma once

#include "engine/core/Math.h"
#include "game/foundation/Records.h"
#include "game/world/DayLight.h"

namespace yuki {

class Transform;

// How the moment an ending was reached looks, each ending its own: the place, the light and the air
// (a survival at dawn, a bad ending at the moment it went wrong: the cornice breaking, the fog, the ice,
// the dark, the cold night). The ending screen shows the field so behind its card, under `veil`; the
// gallery draws a small picture of it, or paints one from the rest (sky above, the snow below, the
// sun low over the horizon or none, driving snow or none).
struct EndingMoment {
    Color veil;
    Color sky;
    Color horizon;
    Color ground;
    bool sun = false;
    bool storm = false;
    // The viewpoint: a scene's view in its ring of directions, or one of its zooms.
    int scene = 7;
    bool zoom = true;
    int index = 0;
    DayMood mood;
    // How the camera stands there: turned by (pitch, yaw, roll) degrees and moved in its own frame (x
    // right, y up, z forward), as a fall or a slip leaves it.
    Vec3 turn{};
    Vec3 shift{};
    // The air's haze: how much of it comes close (the fog's density) and where it is complete (metres);
    // 0 keeps the world's.
    float fogDensity = 0;
    float fogDistance = 0;
};

EndingMoment EndingMomentOf(const Ending& ending);

// The moment's viewpoint in the game scene's world, or null without one.
const Transform* MomentViewpoint(const EndingMoment& moment);
// Where the camera stands for the moment, from its viewpoint.
Vec3 MomentPosition(const EndingMoment& moment, const Transform& viewpoint);
Quat MomentRotation(const EndingMoment& moment, const Transform& viewpoint);

}  // namespace yuki
