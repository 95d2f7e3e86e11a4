/*
 * Checks the way from world to screen against the way back, and which spheres a view frustum lets
 * through. The tests share one camera, standing at height 1.
 */
#include <gtest/gtest.h>

#include "engine/render/Geometry.h"
#include "engine/render/ViewFrustum.h"

namespace yuki {
namespace {

RenderCamera LookingDownZ() {
    RenderCamera camera;
    camera.position = {0, 1, 0};
    camera.fieldOfView = 60;
    camera.nearClip = 0.3f;
    camera.farClip = 100;
    return camera;
}

TEST(WorldToScreen, UndoesTheScreenRayAndRefusesPointsBehind) {
    RenderCamera camera = LookingDownZ();
    camera.rotation = Quat::Euler(10, 25, 0);
    Vec2 viewport{540, 960};
    for (Vec2 p : {Vec2{270, 480}, Vec2{10, 900}, Vec2{500, 40}}) {
        Ray ray = ScreenPointToRay(camera, p, viewport);
        // Any point along the ray must land on the pixel it was cast through; this one is 12
        // along.
        auto back = WorldToScreenPoint(camera, ray.At(12), viewport);
        ASSERT_TRUE(back);
        EXPECT_NEAR(back->x, p.x, 0.05f);
        EXPECT_NEAR(back->y, p.y, 0.05f);
    }
    // Dividing by a negative depth would mirror such a point onto the picture, so it must give no
    // result.
    EXPECT_FALSE(WorldToScreenPoint(camera, camera.position - camera.Forward() * 5, viewport));
}

TEST(ViewFrustum, SeesWhatCanReachThePictureOnly) {
    RenderCamera camera = LookingDownZ();
    ViewFrustum frustum(camera.ViewProjection(0.5625f));
    // At 10 ahead the view reaches 10 * tan(30) = 5.8 up and, at 0.5625 of that, 3.2 to the side.
    // A sphere at x = 40 therefore needs a radius of about 37 to be seen.
    struct Case {
        Vec3 centre;
        float radius;
        bool seen;
    } cases[] = {
        {{0, 1, 10}, 0.5f, true},      // ahead
        {{0, 1, -10}, 0.5f, false},    // behind
        {{40, 1, 10}, 0.5f, false},    // far off to the side of a portrait view
        {{40, 1, 10}, 40.0f, true},    // reaching into it
        {{0, 1, 150}, 1.0f, false},    // beyond the far clip
        {{0, 1, 0.1f}, 0.05f, false},  // nearer than the near clip
    };
    for (const Case& c : cases)
        EXPECT_EQ(frustum.Sees({c.centre, c.radius}), c.seen) << c.centre.x << " " << c.centre.z;
}

TEST(ViewFrustum, WorldSphereGrowsWithTheLargestScale) {
    Bounds unit{{-1, -1, -1}, {1, 1, 1}};
    BoundingSphere s = ViewFrustum::WorldSphere(unit, Mat4::TRS({5, 0, 0}, Quat::Euler(0, 45, 0), {1, 3, 2}));
    EXPECT_NEAR(s.center.x, 5, 1e-5f);
    // The cube's corners are sqrt(3) from its centre, and the largest scale, 3, stretches that to
    // 5.196.
    EXPECT_NEAR(s.radius, 3 * std::sqrt(3.0f), 1e-4f);
}

}  // namespace
}  // namespace yuki
