#include "engine/render/Geometry.h"

#include <limits>
#include <utility>

namespace yuki {

Ray ScreenPointToRay(const RenderCamera& camera, Vec2 screenPoint, Vec2 viewportSize) {
    float w = std::max(viewportSize.x, 1.0f), h = std::max(viewportSize.y, 1.0f);
    float ndcX = screenPoint.x / w * 2.0f - 1.0f;
    float ndcY = 1.0f - screenPoint.y / h * 2.0f;
    Mat4 inverse = camera.ViewProjection(w / h).Inverse();
    Vec3 nearPoint = inverse.TransformPoint({ndcX, ndcY, -1});
    Vec3 farPoint = inverse.TransformPoint({ndcX, ndcY, 1});
    return {nearPoint, (farPoint - nearPoint).Normalized()};
}

std::optional<float> IntersectRayAabb(const Ray& ray, Vec3 min, Vec3 max) {
    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float lo[3] = {min.x, min.y, min.z};
    const float hi[3] = {max.x, max.y, max.z};
    for (int axis = 0; axis < 3; ++axis) {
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
    if (enter > leave || enter < 0) return std::nullopt;
    return enter;
}

std::optional<float> IntersectRaySphere(const Ray& ray, Vec3 center, float radius) {
    Vec3 toOrigin = ray.origin - center;
    float b = Dot(toOrigin, ray.direction);
    float c = Dot(toOrigin, toOrigin) - radius * radius;
    if (c < 0) return std::nullopt;  // starts inside
    float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    float t = -b - std::sqrt(disc);
    if (t < 0) return std::nullopt;
    return t;
}

std::optional<float> IntersectRayBox(const Ray& ray, const Mat4& boxToWorld, Vec3 center, Vec3 size) {
    // In the box's own space the box is axis-aligned; the ray parameter carries over unchanged because
    // the direction is mapped linearly and left unnormalised.
    Mat4 toLocal = boxToWorld.Inverse();
    Vec3 localOrigin = toLocal.TransformPoint(ray.origin);
    Vec3 localDirection = toLocal.TransformPoint(ray.origin + ray.direction) - localOrigin;
    Vec3 half = size * 0.5f;
    return IntersectRayAabb({localOrigin, localDirection}, center - half, center + half);
}

}  // namespace yuki
