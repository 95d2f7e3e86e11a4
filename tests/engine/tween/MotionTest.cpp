/*
 * Checks the paths and end points of rotation, jump and shake tweens. Most tests step the world
 * one frame at a time, 30 frames to the second, and hold the transform at each frame against a
 * bound or a straight line. Shake() collects the offsets for the shake tests, which then look at
 * their size, direction and repeatability. End positions are compared exactly, path points with a
 * tolerance.
 */
#include <algorithm>
#include <functional>
#include <vector>

#include "tests/engine/tween/TweenFixture.h"

namespace yuki::test {
namespace {

class MotionTest : public TweenFixture {
  protected:
    // The offsets of a 1 s shake (vibrato 10) from where it began, one per frame.
    std::vector<Vec3> Shake(const std::function<void()>& start) {
        // Read before start() so that it is the resting position; offsets[i] is then the
        // displacement after frame i + 1.
        const Vec3 origin = transform.localPosition;
        start();
        std::vector<Vec3> offsets;
        for (int frame = 1; frame <= 30; ++frame) {
            Frames(1);
            offsets.push_back(transform.localPosition - origin);
        }
        return offsets;
    }
};

TEST_F(MotionTest, RotationTakesTheShortestWay) {
    using Maker = std::function<void(Tweens&, Transform&)>;
    // One maker turns the local rotation by Euler angles, the other the world rotation by a
    // quaternion. The object has no parent, so both must give the same path.
    const Maker makers[] = {
        [](Tweens& t, Transform& x) {
            t.LocalRotate(x, Vec3{0, 10, 0}, 1).SetEase(Ease::Linear);
        },
        [](Tweens& t, Transform& x) { t.Rotate(x, Quat::Euler(0, 10, 0), 1).SetEase(Ease::Linear); },
    };
    for (const auto& make : makers) {
        Time::Reset();
        transform.localRotation = Quat::Euler(0, 350, 0);
        make(tweens, transform);
        float widest = 0;
        for (int frame = 1; frame <= 30; ++frame) {
            Frames(1);
            widest = std::max(widest, Angle(transform.rotation(), Quat::Euler(0, 350, 0)));
            // The short way from 350 to 10 degrees is 20 degrees, so at frame 15 of 30 a linear
            // turn has done 10 and stands at 360, the identity.
            if (frame == 15) {
                EXPECT_LT(Angle(transform.rotation(), Quat::Identity()), 0.1f) << "through 0";
            }
        }
        EXPECT_LT(widest, 20.01f) << "never the long way round through 180";
        EXPECT_EQ(transform.localRotation, Quat::Euler(0, 10, 0));
    }
}

TEST_F(MotionTest, JumpHopsToItsPeakAndLandsOnTheEnd) {
    const Vec3 start{1, 2, 3};
    const Vec3 end{5, 1, -1};
    const float height = 0.5f;
    transform.localPosition = start;
    // Two hops in 2 s take 30 frames each: peaks at frames 15 and 45, ground at 30 and 60. The
    // linear ease keeps progress equal to frame / 60.
    tweens.Jump(transform, end, height, 2, 2).SetEase(Ease::Linear);
    float highest = 0;
    for (int frame = 1; frame <= 60; ++frame) {
        Frames(1);
        float progress = static_cast<float>(frame) / 60;
        // Hop height is measured from the sloping line between the ends. At frame 15 base.y is 2 -
        // 0.25 = 1.75, so the peak there is at y = 2.25.
        Vec3 base = Lerp(start, end, progress);
        Vec3 p = transform.position();
        EXPECT_NEAR(p.x, base.x, 1e-4f);
        EXPECT_NEAR(p.z, base.z, 1e-4f);
        highest = std::max(highest, p.y - base.y);
        if (frame == 15 || frame == 45) {
            EXPECT_NEAR(p.y - base.y, height, 1e-4f) << "peak of hop at " << frame;
        }
        if (frame == 30) {
            EXPECT_NEAR(p.y, base.y, 1e-4f) << "lands between the hops";
        }
    }
    EXPECT_NEAR(highest, height, 1e-4f);
    EXPECT_EQ(transform.position(), end);
}

TEST_F(MotionTest, JumpWithDefaultEaseEndsExactly) {
    const Vec3 end{0, -0.5f, -3};
    tweens.Jump(transform, end, 0.1f, 2, 2);
    Frames(60);
    // Without a tolerance, so any hop height or rounding left over on the last frame fails.
    EXPECT_EQ(transform.position(), end);
}

struct ShakeCase {
    float sphere;  // a float strength, or 0 for the box below
    Vec3 box;
    bool fadeOut;
};

TEST_F(MotionTest, ShakeStaysWithinStrengthAndEndsWhereItBegan) {
    const ShakeCase cases[] = {
        {2, {}, true},
        {2, {}, false},
        {0, {0.5f, 1, 0}, true},
        {0, {1, 0.25f, 2}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sphere);
        transform.localPosition = {1, 2, 3};
        auto offsets = Shake([&] {
            if (c.sphere > 0) {
                tweens.ShakePosition(transform, 1, c.sphere, 10, 90, c.fadeOut);
            } else {
                tweens.ShakePosition(transform, 1, c.box, 10, 90, c.fadeOut);
            }
        });
        // Within `scale` of the strength: the whole strength, or what is left of it while fading.
        auto within = [&](Vec3 o, float scale) {
            // A float strength limits the length of the offset; a box limits each axis by itself,
            // so the box with z = 0 allows no movement along z.
            if (c.sphere > 0) return o.Length() <= c.sphere * scale + 1e-5f;
            return std::fabs(o.x) <= c.box.x * scale + 1e-5f && std::fabs(o.y) <= c.box.y * scale + 1e-5f &&
                   std::fabs(o.z) <= c.box.z * scale + 1e-5f;
        };
        float largest = 0;
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            EXPECT_TRUE(within(offsets[i], 1)) << "frame " << i + 1;
            // From frame 25 on at most 5 of the 30 frames are left, about 0.17 of the time, so 0.3
            // leaves room above a linear fade.
            if (c.fadeOut && i + 1 > 24) {
                EXPECT_TRUE(within(offsets[i], 0.3f)) << "faded by frame " << i + 1;
            }
            largest = std::max(largest, offsets[i].Length());
        }
        // The bounds above would also pass for a transform that never moved.
        EXPECT_GT(largest, 0.4f) << "it does shake";
        EXPECT_EQ(transform.localPosition, (Vec3{1, 2, 3}));
    }
}

TEST_F(MotionTest, ShakeWithoutRandomnessTurnsStraightBack) {
    auto offsets = Shake([&] { tweens.ShakePosition(transform, 1, 1.0f, 10, 0, false); });
    Vec3 axis = offsets[2].Normalized();
    // The axis is only meaningful if this offset is well away from zero, as normalizing a tiny one
    // would give an arbitrary direction.
    ASSERT_GT(offsets[2].Length(), 0.5f);
    bool crossed = false;
    for (const Vec3& o : offsets) {
        // With a unit axis, the length of the cross product is the distance from the line and the
        // dot product is the signed position along it. Below -0.5 is thus more than half the
        // strength on the other side.
        EXPECT_LT(Cross(o, axis).Length(), 1e-4f) << "every point on one line through the start";
        crossed = crossed || Dot(o, axis) < -0.5f;
    }
    EXPECT_TRUE(crossed) << "and on both sides of it";
}

TEST_F(MotionTest, ShakeRepeatsWithTheSeed) {
    auto run = [&](std::uint64_t seed) {
        // Seeded right before the shake starts, so nothing else draws numbers in between. Each
        // shake ends where it began, which gives the runs the same origin and lets the offsets be
        // compared exactly.
        Random::Seed(seed);
        return Shake([&] { tweens.ShakePosition(transform, 1, 1.0f); });
    };
    auto first = run(3);
    EXPECT_EQ(run(3), first);
    EXPECT_NE(run(4), first);
}

}  // namespace
}  // namespace yuki::test
