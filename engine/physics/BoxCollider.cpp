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

// Narrows [enter, exit] by one slab; false once the interval is empty.
bool ClipSlab(float origin, float direction, float low, float high, float& enter, float& exit) {
    if (std::fabs(direction) < 1e-12f) return origin >= low && origin <= high;
    float t0 = (low - origin) / direction;
    float t1 = (high - origin) / direction;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    exit = std::min(exit, t1);
    return enter <= exit;
}

}  // namespace

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    // A box scaled to nothing (a pop-in at its first frame) has no inverse and cannot be hit.
    if (Collapsed(transform().lossyScale()) || Collapsed(size)) return std::nullopt;
    Mat4 toLocal = transform().worldToLocalMatrix();
    Vec3 origin = toLocal.TransformPoint(ray.origin);
    // The local ray keeps the world parameter: a point at t in one space is the point at t in the other.
    Vec3 direction = toLocal.TransformPoint(ray.origin + ray.direction) - origin;
    Vec3 low = center - size * 0.5f, high = center + size * 0.5f;
    float enter = 0, exit = std::numeric_limits<float>::infinity();
    if (!ClipSlab(origin.x, direction.x, low.x, high.x, enter, exit)) return std::nullopt;
    if (!ClipSlab(origin.y, direction.y, low.y, high.y, enter, exit)) return std::nullopt;
    if (!ClipSlab(origin.z, direction.z, low.z, high.z, enter, exit)) return std::nullopt;
    bool inside = origin.x > low.x && origin.x < high.x && origin.y > low.y && origin.y < high.y &&
                  origin.z > low.z && origin.z < high.z;
    if (inside) return std::nullopt;
    return enter;
}

Aabb BoxCollider::WorldBounds() const {
    Mat4 toWorld = transform().localToWorldMatrix();
    Vec3 half = size * 0.5f;
    Aabb bounds{Vec3{1, 1, 1} * std::numeric_limits<float>::max(), Vec3{1, 1, 1} * -std::numeric_limits<float>::max()};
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
