/*
 * Answers ray hits and bounds for a sphere from its world-space centre and radius.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace yuki {

float SphereCollider::worldRadius() const {
    Vec3 s = transform().lossyScale();
    // Absolute values keep a mirrored scale from shrinking the sphere: radius 0.5 at scale (1, -3,
    // 2) gives 1.5.
    return radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    return IntersectRaySphere(ray, transform().TransformPoint(center), worldRadius());
}

Aabb SphereCollider::worldBounds() const {
    Vec3 c = transform().TransformPoint(center);
    Vec3 r = Vec3::One() * worldRadius();
    return {c - r, c + r};
}

}  // namespace yuki
