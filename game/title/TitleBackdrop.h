#pragma once

#include "engine/core/Math.h"
#include "game/world/WorldContent.h"

namespace yuki {

class Camera;

// Where the title's camera stands: a scene of the world and a pose in it.
struct TitleBackdropView {
    int scene = 0;
    Vec3 position;
    Vec3 rotation;  // Euler degrees
};

// The view the title opens on: from the foot of the deep-snow slope, over its pines to the peak above.
TitleBackdropView DefaultTitleBackdropView();

// The world behind the title: one scene built by the game's own scenery builder under the game's
// winter air, a morning sun, light snow, and a camera of its own at `view`. The title has no tap
// targets in the world, so nothing here answers a tap.
Camera& BuildTitleBackdrop(const WorldContent& world, const TitleBackdropView& view);

// world.json of this build's shipped content, read once.
const WorldContent& ShippedWorldContent();

}  // namespace yuki
