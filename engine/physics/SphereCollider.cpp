#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace yuki {

float SphereCollider::_WorldRadius() const {
    Vec3 s = transform().lossyScale();
    return radius * std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
}

std::optional<float> SphereCollider::Intersect(const Ray& ray) const {
    return IntersectRaySphere(ray, transform().TransformPoint(center), _WorldRadius());
}

Aabb SphereCollider::WorldBounds() const {
    Vec3 c = transform().TransformPoint(center);
    Vec3 r = Vec3::One() * _WorldRadius();
    return {c - r, c + r};
}

}  // namespace yuki
