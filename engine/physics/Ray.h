#pragma once

#include "engine/core/Math.h"

namespace yuki {

// A half line in world space. The colliders measure hits along the unit
// direction, so a ray given with a longer direction still gets world distances.
struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::Forward();

    Vec3 At(float distance) const { return origin + direction * distance; }
    Ray Normalized() const { return {origin, direction.Normalized()}; }
};

}  // namespace yuki
