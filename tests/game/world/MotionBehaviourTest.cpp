/*
 * Steps a world by hand and checks how far scale and rotation have got after a counted number of
 * frames. The scale test runs one body over two components that differ only in their frame count;
 * the rotation test turns one object twice, at the authored speed and then at a set one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/ui/PopUp.h"
#include "game/world/Bound.h"
#include "game/world/ConstantRotation.h"
#include "tests/support/Frames.h"

namespace yuki {
namespace {

using test::kFrame;
using test::StepFrames;

TEST(ScaleIn, GrowsFromTheAuthoredScaleToFullEachTimeItIsShown) {
    struct Case {
        const char* name;
        std::function<void(GameObject&)> add;
        int frames;
    };
    for (const Case& c : {Case{"PopUp", [](GameObject& o) { o.AddComponent<PopUp>(); }, 15},
                          Case{"Bound", [](GameObject& o) { o.AddComponent<Bound>(); }, 60}}) {
        SCOPED_TRACE(c.name);
        Time::Reset();
        World world;
        GameObject& object = GameObject::Create(c.name);
        object.SetActive(false);
        c.add(object);
        for (int showing = 0; showing < 2; ++showing) {
            // The first showing ends at full scale, so the small one is put back before the
            // second.
            object.transform().localScale = Vec3{0.2f, 0.2f, 0.2f};
            object.SetActive(true);
            // For PopUp this runs 14 frames, and the single step below is the fifteenth, so
            // finishing early or late both fail.
            StepFrames(world, c.frames - 1);
            EXPECT_NE(object.transform().localScale, Vec3::One()) << "still moving one frame before the end";
            world.Step(kFrame);
            EXPECT_EQ(object.transform().localScale, Vec3::One());
            object.SetActive(false);
        }
    }
}

TEST(ConstantRotation, SpinsAboutItsOwnUpAxis) {
    Time::Reset();
    World world;
    GameObject& object = GameObject::Create("Spinner");
    // Tipped over, its own up lies level, so a spin about the world's vertical would swing `up`
    // and fail below.
    object.transform().localRotation = Quat::Euler(90, 0, 0);
    auto& spin = object.AddComponent<ConstantRotation>();
    const Vec3 up = object.transform().up();
    Vec3 forward = object.transform().forward();
    StepFrames(world, 30);
    // Rounding can lift the dot product of two unit vectors just past 1, where acos gives NaN.
    EXPECT_NEAR(std::acos(std::clamp(Dot(object.transform().forward(), forward), -1.0f, 1.0f)), kPi / 18,
                1e-3)
        << "as authored, ten degrees in one second";
    spin.rotationSpeed = 90;
    forward = object.transform().forward();
    StepFrames(world, 30);
    EXPECT_NEAR((object.transform().up() - up).Length(), 0, 1e-4);
    EXPECT_NEAR(Dot(object.transform().forward(), forward), 0, 1e-4) << "a quarter turn in one second";
}

}  // namespace
}  // namespace yuki
