#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentNode.h"
#include "engine/core/Math.h"

namespace yuki {

// What a scene looks like, as authored beside its viewpoints:
//
//   "scenery": {"terrain": {"center": [x, z], "size": [w, d], "cells": 48, "base": 0,
//                           "tilt": [dx, dz], "roughness": 0.3, "seed": 1,
//                           "hills": [{"center": [x, z], "height": h, "radius": r}],
//                           "channels": [{"from": [x, z], "to": [x, z], "width": w, "depth": d}]},
//               "props": [{"kind": "pine", "position": [x, up, z], "rotation": [..], "scale": [..],
//                          "seed": 3}]}
//
// Terrain and props are in world space; a prop's y is its height above the
// ground beneath it. Negative hills are hollows; channels cut river beds. A
// field item's "model" is a list of props in the item's own space, not laid
// on the ground, so hiding the item hides its model.

struct WorldHill {
    Vec2 center;
    float height = 0;
    float radius = 1;
};

struct WorldChannel {
    Vec2 from;
    Vec2 to;
    float width = 1;
    float depth = 0;
};

struct WorldTerrain {
    Vec2 center;
    Vec2 size{160, 160};
    int cells = 48;
    float base = 0;
    Vec2 tilt;  // rise per unit along x and z
    float roughness = 0.3f;
    std::uint32_t seed = 1;
    std::vector<WorldHill> hills;
    std::vector<WorldChannel> channels;

    // The ground's height at a world position.
    float HeightAt(float x, float z) const;
};

struct WorldProp {
    std::string kind;
    Vec3 position;
    Vec3 rotation;  // Euler degrees
    Vec3 scale = Vec3::One();
    std::uint32_t seed = 0;
    // What is written on the prop, one line an entry, where its kind carries writing (the direction stand:
    // its north, east, south and west faces).
    std::vector<std::string> writing = {};
};

struct WorldScenery {
    std::optional<WorldTerrain> terrain;
    std::vector<WorldProp> props;
};

// The prop kinds the scenery builder knows.
const std::vector<std::string>& PropKinds();

WorldScenery ReadScenery(const ContentNode& node);
std::vector<WorldProp> ReadProps(const ContentNode& list);

}  // namespace yuki
