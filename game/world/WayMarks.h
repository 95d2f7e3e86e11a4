#pragma once

#include "engine/render/MeshData.h"
#include "game/world/Scenery.h"
#include "game/world/WorldContent.h"

namespace yuki {

// Where a walk leads is seen on the ground: from the spot the scene is looked round from, a trodden track
// of footprints runs to each walk target, and route wands with an orange flag stand along it and at its
// end, as they mark a way on a snowy mountain. Nothing of it takes a tap.
struct WayMarks {
    static constexpr const char* kWand = "wand";
    static constexpr const char* kStep = "trodden";
    // Orange, as route markers are, where the field is white, blue, grey and green.
    static constexpr Color kFlag{1.0f, 0.36f, 0.08f, 1};

    // The scene's scenery with the track and the wands of each of its walk targets added.
    static WorldScenery With(const WorldScene& scene);
    // The wand and one trodden footprint.
    static MeshData WandMesh();
    static MeshData StepMesh();
};

}  // namespace yuki
