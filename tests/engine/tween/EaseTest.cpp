/*
 * Checks easing curves at t = 0, 0.25, 0.5 and 1 against known values, the last one without
 * tolerance.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace yuki {
namespace {

struct EaseCase {
    Ease ease;
    float at0, at25, at50, at100;
};

TEST(EaseTest, KnownValues) {
    // OutQuad is 1 - (1 - t)^2, so t = 0.25 gives 1 - 0.5625 = 0.4375. The first branch of
    // OutBounce is 7.5625 t^2, which gives 0.47265625 there.
    const EaseCase cases[] = {
        {Ease::Linear, 0, 0.25f, 0.5f, 1},
        {Ease::InQuad, 0, 0.0625f, 0.25f, 1},
        {Ease::OutQuad, 0, 0.4375f, 0.75f, 1},
        // 1 + 2^-10t sin((t - 0.075) 2 pi / 0.3): sin 210 deg at t = 0.25, sin 510 deg at t = 0.5.
        {Ease::OutElastic, 0, 1 - 0.5f * 0.17677670f, 1 + 0.5f / 32, 1},
        {Ease::OutBounce, 0, 0.47265625f, 0.765625f, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(EaseAt(c.ease, 0), c.at0, 1e-6f);
        EXPECT_NEAR(EaseAt(c.ease, 0.25f), c.at25, 1e-6f);
        EXPECT_NEAR(EaseAt(c.ease, 0.5f), c.at50, 1e-6f);
        EXPECT_EQ(EaseAt(c.ease, 1), c.at100) << "every curve ends exactly at 1";
    }
}

}  // namespace
}  // namespace yuki
