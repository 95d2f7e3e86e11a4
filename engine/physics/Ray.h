#pragma once

#include "engine/core/Math.h"

namespace yuki {

// A half line in world space. `direction` is kept unit length so that hit
// distances are world distances.
struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::Forward();

    Ray() = default;
    Ray(Vec3 origin_, Vec3 direction_) : origin(origin_), direction(direction_.Normalized()) {}
    Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace yuki
