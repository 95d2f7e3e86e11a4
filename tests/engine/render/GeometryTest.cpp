#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/render/Geometry.h"

namespace yuki {
namespace {

TEST(GeometryTest, ScreenPointsMapToRaysThroughWhatIsDrawnThere) {
    RenderCamera camera;
    camera.position = {1, 2, -3};
    camera.rotation = Quat::Euler(10, 30, 0);
    camera.fieldOfView = 50;
    Vec2 viewport{540, 960};
    Ray centre = ScreenPointToRay(camera, {270, 480}, viewport);
    EXPECT_NEAR(Dot(centre.direction, camera.Forward()), 1.0f, 1e-5f);
    EXPECT_NEAR(Distance(centre.origin, camera.position), camera.nearClip, 1e-3f);

    struct PixelCase {
        Vec2 pixel;
        float right, up;  // signs of the ray along the camera's own right and up
    };
    const PixelCase corners[] = {{{0, 0}, -1, 1}, {{540, 0}, 1, 1}, {{0, 960}, -1, -1}, {{540, 960}, 1, -1}};
    for (const PixelCase& c : corners) {
        Ray ray = ScreenPointToRay(camera, c.pixel, viewport);
        EXPECT_GT(Dot(ray.direction, camera.Right()) * c.right, 0.1f) << c.pixel.x << "," << c.pixel.y;
        EXPECT_GT(Dot(ray.direction, camera.Up()) * c.up, 0.1f) << c.pixel.x << "," << c.pixel.y;
    }
    // At the middle of the top edge the ray leaves at half the vertical field of view.
    Ray top = ScreenPointToRay(camera, {270, 0}, viewport);
    EXPECT_NEAR(std::acos(Dot(top.direction, camera.Forward())) * kRadToDeg, 25.0f, 0.01f);
    EXPECT_GT(Dot(top.direction, camera.Up()), 0);

    // A point projected to the screen gives back a ray that passes through it.
    Vec3 target{4, 3, 8};
    Vec3 ndc = camera.ViewProjection(viewport.x / viewport.y).TransformPoint(target);
    Vec2 pixel{(ndc.x + 1) * 0.5f * viewport.x, (1 - ndc.y) * 0.5f * viewport.y};
    Ray ray = ScreenPointToRay(camera, pixel, viewport);
    auto hit = IntersectRaySphere(ray, target, 0.05f);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(Distance(ray.At(*hit), target), 0.05f, 0.01f);
}

TEST(GeometryTest, CameraShowsPositiveXOnTheRightAndYUp) {
    RenderCamera camera;
    Mat4 vp = camera.ViewProjection(1.0f);
    EXPECT_GT(vp.TransformPoint({1, 0, 5}).x, 0.0f);
    EXPECT_GT(vp.TransformPoint({0, 1, 5}).y, 0.0f);
    // Turned 90 degrees to the right it looks along +X, and +Z is on its left.
    camera.rotation = Quat::Euler(0, 90, 0);
    vp = camera.ViewProjection(1.0f);
    Vec3 ahead = vp.TransformPoint({5, 0, 0});
    EXPECT_NEAR(ahead.x, 0.0f, 1e-5f);
    EXPECT_LT(ahead.z, 1.0f);
    EXPECT_LT(vp.TransformPoint({5, 0, 1}).x, 0.0f);
}

}  // namespace
}  // namespace yuki
