/*
 * Carries points between the screen and the world through the camera's view-projection matrix and
 * its inverse.
 */
#include "engine/render/Geometry.h"

#include <algorithm>

namespace yuki {

Ray ScreenPointToRay(const RenderCamera& camera, Vec2 screenPoint, Vec2 viewportSize) {
    // At least one pixel a side keeps the divisions and the aspect finite.
    float w = std::max(viewportSize.x, 1.0f), h = std::max(viewportSize.y, 1.0f);
    float ndcX = screenPoint.x / w * 2.0f - 1.0f;
    // Screen y runs down and NDC y up: 150 of 600 becomes 0.5.
    float ndcY = 1.0f - screenPoint.y / h * 2.0f;
    Mat4 inverse = camera.ViewProjection(w / h).Inverse();
    Vec3 nearPoint = inverse.TransformPoint({ndcX, ndcY, -1});
    Vec3 farPoint = inverse.TransformPoint({ndcX, ndcY, 1});
    return {nearPoint, (farPoint - nearPoint).Normalized()};
}

std::optional<Vec2> WorldToScreenPoint(const RenderCamera& camera, Vec3 world, Vec2 viewportSize) {
    float w = std::max(viewportSize.x, 1.0f), h = std::max(viewportSize.y, 1.0f);
    Vec4 clip = camera.ViewProjection(w / h) * Vec4{world.x, world.y, world.z, 1};
    // At or behind the camera's plane, dividing by w would blow up or mirror the point.
    if (clip.w <= 1e-6f) return std::nullopt;
    return Vec2{(clip.x / clip.w * 0.5f + 0.5f) * w, (0.5f - clip.y / clip.w * 0.5f) * h};
}

}  // namespace yuki
