#pragma once

#include <optional>

#include "engine/core/Math.h"

namespace yuki {

// A half line in world space. Hits are measured along the unit direction, so
// a ray given with a longer direction still gets world distances.
struct Ray {
    Vec3 origin;
    Vec3 direction = Vec3::Forward();

    Vec3 At(float distance) const { return origin + direction * distance; }
    Ray Normalized() const { return {origin, direction.Normalized()}; }
};

// Distance along the ray (in units of its direction) to where it enters the
// shape, or nothing. A ray that starts inside a shape does not hit it, the way
// a tap from inside a collider does not.
std::optional<float> IntersectRayAabb(const Ray& ray, Vec3 min, Vec3 max);
// The direction must be of unit length.
std::optional<float> IntersectRaySphere(const Ray& ray, Vec3 center, float radius);

}  // namespace yuki
