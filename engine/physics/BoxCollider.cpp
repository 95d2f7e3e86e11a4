#include "engine/physics/BoxCollider.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"

namespace yuki {

namespace {

constexpr float kFlat = 1e-6f;

bool Collapsed(Vec3 scale) {
    return std::fabs(scale.x) < kFlat || std::fabs(scale.y) < kFlat || std::fabs(scale.z) < kFlat;
}

}  // namespace

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // A box scaled to nothing (a pop-in at its first frame) has no inverse and cannot be hit.
    if (Collapsed(transform().lossyScale()) || Collapsed(size)) return std::nullopt;
    Mat4 toLocal = transform().worldToLocalMatrix();
    Vec3 origin = toLocal.TransformPoint(ray.origin);
    // The local ray keeps the world parameter: a point at t in one space is the point at t in the other.
    Vec3 direction = toLocal.TransformPoint(ray.origin + ray.direction) - origin;
    return IntersectRayAabb({origin, direction}, center - size * 0.5f, center + size * 0.5f);
}

Aabb BoxCollider::worldBounds() const {
    Mat4 toWorld = transform().localToWorldMatrix();
    Vec3 half = size * 0.5f;
    Aabb bounds{Vec3{1, 1, 1} * std::numeric_limits<float>::max(),
                Vec3{1, 1, 1} * -std::numeric_limits<float>::max()};
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 local = center + Vec3{corner & 1 ? half.x : -half.x, corner & 2 ? half.y : -half.y,
                                   corner & 4 ? half.z : -half.z};
        Vec3 p = toWorld.TransformPoint(local);
        bounds.min = {std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y), std::min(bounds.min.z, p.z)};
        bounds.max = {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y), std::max(bounds.max.z, p.z)};
    }
    return bounds;
}

}  // namespace yuki
