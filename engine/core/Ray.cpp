/*
 * Finds where a ray enters a box or a sphere. Both tests return the nearer crossing and reject
 * shapes that are missed, lie behind the origin or contain it.
 */
#include "engine/core/Ray.h"

#include <limits>
#include <utility>

namespace yuki {

std::optional<float> IntersectRayAabb(const Ray& ray, Vec3 min, Vec3 max) {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float lo[3] = {min.x, min.y, min.z};
    const float hi[3] = {max.x, max.y, max.z};
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to this pair of planes never crosses them: it misses if it starts outside
        // them, otherwise the axis sets no limit. This also avoids dividing by zero.
        if (std::fabs(d[axis]) < 1e-12f) {
            if (o[axis] < lo[axis] || o[axis] > hi[axis]) return std::nullopt;
            continue;
        }
        float t0 = (lo[axis] - o[axis]) / d[axis];
        float t1 = (hi[axis] - o[axis]) / d[axis];
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    // The ray is inside the box while it is between all three pairs of planes. From z = -5 along
    // +Z to a box from -1 to 1: enter = 4, leave = 6, answer 4.
    if (enter > leave || enter < 0) return std::nullopt;
    return enter;
}

std::optional<float> IntersectRaySphere(const Ray& ray, Vec3 center, float radius) {
    Vec3 toOrigin = ray.origin - center;
    float b = Dot(toOrigin, ray.direction);
    float c = Dot(toOrigin, toOrigin) - radius * radius;
    if (radius <= 0 || c < 0) return std::nullopt;  // starts inside
    // The quadratic's leading factor is left out because it is 1 for a unit direction. From 5
    // away, aimed at the centre, radius 1: b = -5, c = 24, disc = 1, t = 5 - 1 = 4.
    float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    float t = -b - std::sqrt(disc);
    if (t < 0) return std::nullopt;
    return t;
}

}  // namespace yuki
