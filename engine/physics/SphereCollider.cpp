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
    Vec3 c = transform().TransformPoint(center);
    float r = _WorldRadius();
    Vec3 toCenter = c - ray.origin;
    float squaredDistance = Dot(toCenter, toCenter);
    if (r <= 0 || squaredDistance < r * r) return std::nullopt;
    float along = Dot(toCenter, ray.direction);
    float squaredMiss = squaredDistance - along * along;
    if (along < 0 || squaredMiss > r * r) return std::nullopt;
    return along - std::sqrt(r * r - squaredMiss);
}

Aabb SphereCollider::WorldBounds() const {
    Vec3 c = transform().TransformPoint(center);
    Vec3 r = Vec3::One() * _WorldRadius();
    return {c - r, c + r};
}

}  // namespace yuki
