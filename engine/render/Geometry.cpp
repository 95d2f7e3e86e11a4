#include "engine/render/Geometry.h"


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

}  // namespace yuki
