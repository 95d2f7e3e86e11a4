/*
 * Checks the least-cost search from the bottom right cell to the top left one, first on uniform
 * grids with a known cost and then against a separate shortest-route function on random grids. A
 * new LeastRouteSum is made for each grid and given the start, while the grid and goal go to
 * StartCalcAns(). The log is checked too, because it tells a completed search from one that hit
 * its step limit.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/quiz/LeastRouteSum.h"
#include "game/quiz/RouteMap.h"
#include "tests/game/quiz/ShortestRoute.h"
#include "tests/support/QuietLog.h"

namespace yuki {
namespace {

using test::QuietLog;

constexpr Cell kStart{4, 4};
constexpr Cell kGoal{0, 0};

// Start and goal cost nothing. The shortest way between them takes eight moves and enters seven
// other cells, so the least sum is 7 × 1 = 7 or 7 × 29 = 203.
IntMap Filled(std::int32_t value) {
    IntMap map(5, std::vector<std::int32_t>(5, value));
    map[kGoal.y][kGoal.x] = 0;
    map[kStart.y][kStart.x] = 0;
    return map;
}

class LeastRouteSumTest : public ::testing::Test {
  protected:
    QuietLog quiet;
    void SetUp() override { Log::Clear(); }
};

TEST_F(LeastRouteSumTest, UniformGridsCostSevenEnteredCells) {
    struct Case {
        std::int32_t value;
        std::int32_t least;
    };
    for (auto [value, least] : {Case{1, 7}, Case{29, 203}}) {
        LeastRouteSum calculation(5, kStart);
        EXPECT_EQ(calculation.StartCalcAns(Filled(value), kGoal), least) << value;
    }
}

TEST_F(LeastRouteSumTest, EndsWithTheWorkDoneLinesAndTheLeastCost) {
    LeastRouteSum calculation(5, kStart);
    calculation.StartCalcAns(Filled(1), kGoal);
    const auto lines = Log::TakeNew();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "作業完了");
    EXPECT_EQ(lines.back(), "最小コストは7");
    EXPECT_FALSE(Log::Contains("max reached"));
}

TEST_F(LeastRouteSumTest, MatchesAnIndependentShortestRouteOnRandomGrids) {
    Random::Seed(20261223);
    for (int i = 0; i < 20000; ++i) {
        const IntMap map = GenerateRouteMap(5, 30, kStart, kGoal);
        LeastRouteSum calculation(5, kStart);
        const std::int32_t least = calculation.StartCalcAns(map, kGoal);
        ASSERT_EQ(least, test::ShortestRoute(map, kStart, kGoal)) << "grid " << i;
        // The search must also finish within its default limit, so the match above does not rest
        // on what happens when the limit is reached.
        ASSERT_LE(calculation.counter(), LeastRouteSum::defaultStepLimit) << "grid " << i;
        // Clearing every thousand grids keeps the log from growing through all 20000 searches.
        if (i % 1000 == 0) Log::Clear();
    }
}

TEST_F(LeastRouteSumTest, AStepLimitReachedStillAnswersTheTrueLeastSum) {
    Random::Seed(7);
    // Each limit is too small for its grid, as the "max reached" line confirms, yet the returned
    // and logged sums must still be the true minimum.
    for (int limit : {1, 10, 25}) {
        const IntMap map = GenerateRouteMap(5, 30, kStart, kGoal);
        Log::Clear();
        LeastRouteSum calculation(5, kStart, limit);
        EXPECT_EQ(calculation.StartCalcAns(map, kGoal), test::ShortestRoute(map, kStart, kGoal)) << limit;
        EXPECT_TRUE(Log::Contains("max reached")) << limit;
        EXPECT_TRUE(Log::Contains("最小コストは" + std::to_string(test::ShortestRoute(map, kStart, kGoal))))
            << limit;
    }
}

}  // namespace
}  // namespace yuki
