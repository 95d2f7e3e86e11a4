#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace yuki {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 At(float distance) const { return origin + direction * distance; }
};

// The ray from the camera through a screen point (pixels, origin top left, in a viewport of the given
// size). It starts on the near plane, so anything nearer than that is never hit.
Ray ScreenPointToRay(const RenderCamera& camera, Vec2 screenPoint, Vec2 viewportSize);

// Distance along the ray to where it enters the shape, or nothing. A ray starting inside a shape does not
// hit it, the way a tap from inside a collider does not.
std::optional<float> IntersectRayAabb(const Ray& ray, Vec3 min, Vec3 max);
std::optional<float> IntersectRaySphere(const Ray& ray, Vec3 center, float radius);
// A box of `size` around `center` in the local space of `boxToWorld` (rotated and scaled like a collider).
std::optional<float> IntersectRayBox(const Ray& ray, const Mat4& boxToWorld, Vec3 center, Vec3 size);

}  // namespace yuki
