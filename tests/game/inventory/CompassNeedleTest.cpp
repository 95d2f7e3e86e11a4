#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/inventory/CompassNeedle.h"
#include "game/inventory/ZoomedModels.h"
#include "tests/support/Frames.h"

namespace yuki {
namespace {

// North as it lies in the plane of a dial turned `dial` in the world.
Vec3 NorthOnDial(Quat dial) {
    Vec3 normal = dial * Vec3{0, 1, 0};
    Vec3 north = CompassNeedle::kNorth - normal * Dot(normal, CompassNeedle::kNorth);
    return north.Normalized();
}

// The compass held in front of a camera that faces every way: its needle's red half points to north as
// the dial lets it, whichever way the camera looks and however the item is turned in the hand.
TEST(CompassNeedle, PointsNorthAsTheCameraTurnsAndTheItemIsTurned) {
    struct Case {
        float cameraYaw;
        float cameraPitch;
        Vec3 itemTurn;
    };
    const Case cases[] = {{0, 0, {}},    {90, 0, {}},         {180, 10, {}},
                          {270, 20, {}}, {45, 0, {0, 0, 45}}, {200, 5, {30, 60, 0}}};
    const ZoomedModels::CompassModel model = ZoomedModels::Compass();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "camera yaw " << c.cameraYaw << ", pitch " << c.cameraPitch);
        Time::Reset();
        World world;
        GameObject& camera = GameObject::Create("Camera");
        camera.transform().localRotation = Quat::Euler(c.cameraPitch, c.cameraYaw, 0);
        GameObject& item = GameObject::Create("Compass", &camera);
        item.transform().localPosition = {0, 0.06f, 0.9f};
        item.transform().localRotation = Quat::Euler(c.itemTurn);
        GameObject& needle = GameObject::Create("Needle", &item);
        needle.transform().localPosition = model.facePosition;
        needle.AddComponent<CompassNeedle>().faceRotation = model.faceRotation;
        world.Step(test::kFrame);
        Quat dial = item.transform().rotation() * model.faceRotation;
        Vec3 redHalf = needle.transform().rotation() * Vec3{0, 0, 1};
        EXPECT_GT(Dot(redHalf, NorthOnDial(dial)), 0.999f);
        // It turns on the dial only: the dial's up stays its up.
        EXPECT_GT(Dot(needle.transform().rotation() * Vec3{0, 1, 0}, dial * Vec3{0, 1, 0}), 0.999f);
    }
}

// Facing north the red half stands up the dial; facing south it hangs down; facing east it points left.
TEST(CompassNeedle, TheAngleOnTheDialFollowsTheCamera) {
    struct Case {
        float cameraYaw;
        float angle;
    };
    const ZoomedModels::CompassModel model = ZoomedModels::Compass();
    for (Case c : {Case{0, 0}, Case{90, -90}, Case{180, 180}, Case{270, 90}}) {
        SCOPED_TRACE(c.cameraYaw);
        Time::Reset();
        World world;
        GameObject& camera = GameObject::Create("Camera");
        camera.transform().localRotation = Quat::Euler(0, c.cameraYaw, 0);
        GameObject& needle = GameObject::Create("Needle", &camera);
        auto& pointer = needle.AddComponent<CompassNeedle>();
        pointer.faceRotation = model.faceRotation;
        world.Step(test::kFrame);
        float off = std::fmod(std::fabs(pointer.angle() - c.angle), 360.0f);
        EXPECT_LT(std::min(off, 360.0f - off), 0.5f) << pointer.angle();
    }
}

}  // namespace
}  // namespace yuki
