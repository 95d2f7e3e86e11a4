#include <gtest/gtest.h>

#include <limits>

#include "engine/render/RenderScale.h"
#include "engine/render/SnowField.h"

namespace yuki {
namespace {

TEST(RenderScaleTest, PictureIsAtMostTheLimitTallWithTheOutputsAspect) {
    struct Case {
        int width, height, maxHeight;
        RenderSize expected;
    } cases[] = {
        {540, 960, 1080, {540, 960}},     // small windows are drawn as they are
        {1080, 1920, 1080, {608, 1080}},  // 1080 x 1920 scaled by 0.5625, rounded
        {2160, 3840, 1080, {608, 1080}},
        {1920, 1080, 1080, {1920, 1080}},  // exactly at the limit
        {800, 600, 0, {800, 600}},         // no limit
        {0, 0, 1080, {1, 1}},              // a minimised window still has a picture
    };
    for (const Case& c : cases) {
        RenderSize got = FitRenderSize(c.width, c.height, c.maxHeight);
        EXPECT_EQ(got.width, c.expected.width) << c.width << "x" << c.height;
        EXPECT_EQ(got.height, c.expected.height) << c.width << "x" << c.height;
    }
}

TEST(SnowFieldTest, FlakeCountIsRateTimesLifetimeWithinTheBudget) {
    struct Case {
        float rate, lifetime;
        int expected;
    } cases[] = {
        {0, 4, 0},
        {6000.0f * 0.08f * 0.08f * 0.08f, 4, 12},  // the clock's rate at the start of a play
        {6000, 4, 24000},
        {1e7f, 4, SnowField::kMaxFlakes},
        {-5, 4, 0},
        {100, 0, 0},
        {std::numeric_limits<float>::quiet_NaN(), 4, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(SnowField::FlakeCount(c.rate, c.lifetime), c.expected) << c.rate;
}

}  // namespace
}  // namespace yuki
