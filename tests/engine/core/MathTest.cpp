#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace yuki {
namespace {

TEST(Quat, EulerRoundTripsInUnityRanges) {
    struct Case {
        Vec3 in, out;
    };
    // Turns of -90 and 270 about y are the same rotation, and EulerAngles answers with the
    // positive one.
    for (auto [in, out] : {Case{{0, 90, 0}, {0, 90, 0}}, Case{{0, -90, 0}, {0, 270, 0}},
                           Case{{30, 45, 10}, {30, 45, 10}}, Case{{0, 0, 0}, {0, 0, 0}}}) {
        Vec3 e = Quat::Euler(in).EulerAngles();
        EXPECT_NEAR(e.x, out.x, 1e-3f) << in.x << "," << in.y << "," << in.z;
        EXPECT_NEAR(e.y, out.y, 1e-3f);
        EXPECT_NEAR(e.z, out.z, 1e-3f);
    }
}

TEST(Quat, SlerpTakesTheShortWay) {
    Quat a = Quat::Euler(0, 350, 0), b = Quat::Euler(0, 10, 0);
    EXPECT_NEAR(Angle(Slerp(a, b, 0.5f), Quat{}), 0.0f, 1e-2f) << "halfway between 350 and 10 is 0, not 180";
    EXPECT_NEAR(Angle(a, b), 20.0f, 1e-3f);
}

TEST(Mat4, InverseAndViewProjection) {
    Mat4 m = Mat4::TRS({1, 2, 3}, Quat::Euler(10, 20, 30), {2, 3, 4});
    Vec3 p = (m.Inverse() * m).TransformPoint({5, -6, 7});
    EXPECT_NEAR(p.x, 5, 1e-4f);
    EXPECT_NEAR(p.y, -6, 1e-4f);
    EXPECT_NEAR(p.z, 7, 1e-4f);
    // A point straight ahead of a camera lands in the middle of clip space, inside the depth range.
    Mat4 vp = Mat4::Perspective(60, 1, 0.1f, 100) * Mat4::View({0, 0, -5}, Quat{});
    // The camera stands at z = -5 and looks along +z, so the point is 10 units ahead, between the
    // planes at 0.1 and 100.
    Vec4 c = vp * Vec4{0, 0, 5, 1};
    EXPECT_NEAR(c.x / c.w, 0, 1e-5f);
    EXPECT_NEAR(c.y / c.w, 0, 1e-5f);
    EXPECT_GT(c.z / c.w, -1);
    EXPECT_LT(c.z / c.w, 1);
}

TEST(Random, RangeStaysInHalfOpenIntervalAndRepeatsWithSeed) {
    Random::Seed(7);
    std::vector<int> first;
    bool sawMin = false, sawMaxMinusOne = false;
    // With three possible values, 1000 draws practically cannot miss either end.
    for (int i = 0; i < 1000; ++i) {
        int v = Random::Range(3, 6);
        ASSERT_GE(v, 3);
        ASSERT_LT(v, 6);
        sawMin |= v == 3;
        sawMaxMinusOne |= v == 5;
        if (i < 10) first.push_back(v);
    }
    EXPECT_TRUE(sawMin && sawMaxMinusOne);
    // An empty range answers its lower bound.
    EXPECT_EQ(Random::Range(4, 4), 4);
    Random::Seed(7);
    for (int v : first) EXPECT_EQ(Random::Range(3, 6), v);
}

// A seed draws the same numbers on every platform (the desktop's and the page's standard libraries cut
// ranges differently), and the ones it drew before: scripts and saved puzzles rest on them.
TEST(Random, ASeedDrawsTheSameNumbersEverywhere) {
    Random::Seed(7);
    std::vector<int> drawn;
    for (int i = 0; i < 12; ++i) drawn.push_back(Random::Range(0, 10));
    EXPECT_EQ(drawn, (std::vector<int>{7, 9, 1, 8, 1, 0, 8, 9, 2, 7, 7, 5}));
    // Half of the int range: the widest the game could ask for still cuts as before.
    Random::Seed(7);
    EXPECT_EQ(Random::Range(-1073741824, 1073741824), 546288280);
}

}  // namespace
}  // namespace yuki
