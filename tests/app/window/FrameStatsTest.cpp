#include <gtest/gtest.h>

#include "app/window/FrameStats.h"

namespace yuki {
namespace {

TEST(FrameStats, MeanAndNearestRankPercentile) {
    FrameStats stats;
    EXPECT_EQ(stats.Mean(), 0);
    EXPECT_EQ(stats.Percentile95(), 0);
    // 1..20 in a shuffled order: the 95th percentile is the 19th smallest.
    for (int v : {7, 20, 3, 14, 1, 18, 9, 12, 5, 16, 2, 19, 11, 6, 15, 4, 17, 8, 13, 10}) stats.Add(v);
    EXPECT_DOUBLE_EQ(stats.Mean(), 10.5);
    EXPECT_DOUBLE_EQ(stats.Percentile95(), 19);
    EXPECT_EQ(stats.Line("scene"), "scene mean 10.50 ms p95 19.00 ms (20 frames)");
}

}  // namespace
}  // namespace yuki
