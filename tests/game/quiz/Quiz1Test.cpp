/*
 * Tests the route quiz as a component: making a grid, saving it, adding up the player's selection
 * and loading stored data. CreateQuiz() fills the grid, works out the least sum and then calls the
 * save action, while SetQuiz1MapData() takes a grid and an answer from outside. CheckAnswer()
 * compares the running total of ChangeCost() with whichever answer is held.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/quiz/Quiz1.h"
#include "tests/game/quiz/ShortestRoute.h"
#include "tests/support/QuietLog.h"

namespace yuki {
namespace {

using test::QuietLog;

class Quiz1Test : public ::testing::Test {
  protected:
    QuietLog quiet;
    void SetUp() override {
        Log::Clear();
        Random::Seed(11);
    }

    // Must stay above quiz, because members are initialised in this order and the quiz object is
    // created in the world.
    World world;
    Quiz1& quiz = GameObject::Create("Quiz1").AddComponent<Quiz1>();
};

TEST_F(Quiz1Test, GeneratedGridsHoldOneToTwentyNineWithZerosAtStartAndGoal) {
    std::set<std::int32_t> seen;
    for (int i = 0; i < 400; ++i) {
        quiz.CreateQuiz();
        const IntMap& map = quiz.GetQuiz1MapData();
        ASSERT_EQ(map.size(), 5u);
        for (int y = 0; y < 5; ++y) {
            ASSERT_EQ(map[y].size(), 5u);
            for (int x = 0; x < 5; ++x) {
                const bool end = (x == 4 && y == 4) || (x == 0 && y == 0);
                if (end)
                    EXPECT_EQ(map[y][x], 0);
                else
                    seen.insert(map[y][x]);
            }
        }
        Log::Clear();
    }
    // The set is sorted, so its ends are the smallest and largest values seen. With 29 distinct
    // values between 1 and 29 there is no gap either.
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 29);
    EXPECT_EQ(seen.size(), 29u);
}

TEST_F(Quiz1Test, CreateQuizComputesTheLeastSumAndSavesLast) {
    std::vector<std::pair<IntMap, std::int32_t>> saved;
    // The callback copies the map and answer at the moment of saving. If saving ran before the
    // calculation, the stored answer would belong to an earlier grid and the comparison below
    // would fail.
    quiz.SetSaveAction([&] { saved.emplace_back(quiz.GetQuiz1MapData(), quiz.GetQuiz1Answer()); });
    quiz.CreateQuiz();
    quiz.CreateQuiz();
    ASSERT_EQ(saved.size(), 2u);
    for (const auto& [map, answer] : saved) {
        EXPECT_EQ(answer, test::ShortestRoute(map, quiz.startCell(), quiz.goalCell()));
        // Seven entered cells of 1 to 29 each put the least sum between 7 and 203.
        EXPECT_GE(answer, 7);
        EXPECT_LE(answer, 203);
    }
    EXPECT_TRUE(Log::Contains("最小コストは" + std::to_string(saved.back().second)));
}

TEST_F(Quiz1Test, AnySelectionWithTheLeastSumIsRight) {
    IntMap map(5, std::vector<std::int32_t>(5, 9));
    map[0][0] = map[4][4] = 0;
    ASSERT_TRUE(quiz.SetQuiz1MapData(map, 63));
    EXPECT_FALSE(quiz.CheckAnswer()) << "nothing selected totals 0";
    struct Step {
        std::int32_t change;
        bool right;
    };
    // Seven cells of a route, then one off it and back, then cells that form no route at all.
    const Step steps[] = {{9, false}, {9, false}, {9, false}, {9, false},   {9, false}, {9, false},
                          {9, true},  {9, false}, {-9, true}, {-27, false}, {27, true}};
    // The total climbs to 54, is right at 63, wrong at 72, right again at 63, wrong at 36 and
    // right at 63. Only the sum counts, not which cells gave it.
    for (const auto& [change, right] : steps) {
        quiz.ChangeCost(change);
        EXPECT_EQ(quiz.CheckAnswer(), right) << "total " << quiz.totalCost();
    }
    EXPECT_EQ(Log::TakeNew().back(), "正解");
    EXPECT_TRUE(Log::Contains("totalcost:63"));
    EXPECT_TRUE(Log::Contains("不正解"));
}

TEST_F(Quiz1Test, LoadedGridKeepsItsStoredAnswer) {
    IntMap map(5, std::vector<std::int32_t>(5, 1));
    map[0][0] = map[4][4] = 0;
    // The least sum of this grid is 7, so keeping 150 shows that loading does not recalculate the
    // answer.
    ASSERT_TRUE(quiz.SetQuiz1MapData(map, 150));
    EXPECT_EQ(quiz.GetQuiz1Answer(), 150);
    EXPECT_EQ(quiz.GetQuiz1MapData(), map);
}

TEST_F(Quiz1Test, LoadedGridOfTheWrongShapeOrRangeIsRefused) {
    IntMap good(5, std::vector<std::int32_t>(5, 1));
    // A valid grid is loaded first so that each refusal can be seen to leave both the old map and
    // the old answer 7 in place. Its corners hold 1, which loading accepts.
    ASSERT_TRUE(quiz.SetQuiz1MapData(good, 7));
    IntMap shortRow = good;
    shortRow[2].pop_back();
    IntMap tooHigh = good;
    tooHigh[1][1] = 30;
    IntMap negative = good;
    negative[3][2] = -1;
    for (const IntMap& bad : {IntMap{}, IntMap(4, good[0]), shortRow, tooHigh, negative}) {
        EXPECT_FALSE(quiz.SetQuiz1MapData(bad, 99));
        EXPECT_EQ(quiz.GetQuiz1MapData(), good);
        EXPECT_EQ(quiz.GetQuiz1Answer(), 7);
    }
}

}  // namespace
}  // namespace yuki
