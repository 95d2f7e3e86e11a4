/*
 * Plays the arithmetic board by tapping cells from the bottom right towards an "=" cell and checks
 * the running value, the cells open to the next tap and the submission. Tapping "=" calls the
 * submit action, which the fixture uses to record the result and reset the board, so one test can
 * play several paths. The target is passed in separately from the stored path, which lets the
 * tests pair one grid with different targets. Generated and refused data are covered at the end.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/quiz/Quiz2.h"
#include "tests/support/QuietLog.h"

namespace yuki {
namespace {

using test::QuietLog;

const std::string kMinus = "\u2212";

// Numbers where x + y is even, signs where it is odd; row 0 at the top.
StringMap Grid() {
    return {
        {"4", "=", "2", kMinus, "6"},    {"=", "8", "+", "3", "+"},     {"7", kMinus, "1", "+", "9"},
        {"+", "5", kMinus, "2", kMinus}, {"6", "+", "9", kMinus, "10"},
    };
}

class Quiz2Test : public ::testing::Test {
  protected:
    QuietLog quiet;
    void SetUp() override {
        Log::Clear();
        Random::Seed(3);
        quiz.SetSubmitAction([this] {
            // The check has to come before the reset, which puts the total back to 0.
            submissions.push_back(quiz.CheckAnswer());
            quiz.InitQuizState();
        });
    }

    // The stored path reads 10−9+5−8, which is −2 whatever target is given, so loading does not
    // require the two to agree. A failed assertion here leaves only this helper; the calling test
    // goes on.
    void Load(std::int32_t target) {
        ASSERT_TRUE(
            quiz.SetQuiz2Data(Grid(), {{4, 4}, {3, 4}, {2, 4}, {1, 4}, {1, 3}, {1, 2}, {1, 1}}, target));
    }
    void TapAll(std::initializer_list<Cell> cells) {
        for (Cell c : cells) quiz.TapCell(c);
    }
    // Scans row by row from the top, so expected lists go by y and then x: {4, 3} comes before {3,
    // 4}.
    std::vector<Cell> Active() const {
        std::vector<Cell> active;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                if (quiz.board().IsActive({x, y})) active.push_back({x, y});
        return active;
    }

    World world;
    Quiz2& quiz = GameObject::Create("Quiz2").AddComponent<Quiz2>();
    std::vector<bool> submissions;
};

TEST_F(Quiz2Test, OnlyTheStartTakesTheFirstTapThenTheCellsAboveAndLeft) {
    Load(15);
    EXPECT_EQ(Active(), (std::vector<Cell>{{4, 4}}));
    EXPECT_TRUE(quiz.board().IsYellow({0, 0}));
    quiz.TapCell({3, 3});
    EXPECT_EQ(quiz.totalCost(), 0) << "a cell that takes no tap ignores it";
    quiz.TapCell({4, 4});
    EXPECT_EQ(Active(), (std::vector<Cell>{{4, 3}, {3, 4}}));
    EXPECT_TRUE(quiz.board().IsYellow({4, 4}));
    quiz.TapCell({4, 4});
    EXPECT_EQ(quiz.totalCost(), 10) << "a tapped cell cannot be tapped again";
    // The moves read −2, −1, +2 after the first 10. From (2,0) there is no cell above, so only
    // (1,0) on the left opens.
    TapAll({{3, 4}, {3, 3}, {2, 3}, {2, 2}, {2, 1}, {2, 0}});
    EXPECT_EQ(Active(), (std::vector<Cell>{{1, 0}})) << "the top row leaves only the move left";
    EXPECT_EQ(quiz.totalCost(), 10 - 2 - 1 + 2);
    EXPECT_TRUE(Log::Contains("tapped Cell(3,4)"));
    EXPECT_TRUE(Log::Contains("has" + kMinus));
    EXPECT_TRUE(Log::Contains("_currentCost 8"));
}

TEST_F(Quiz2Test, EitherEqualCellSubmitsTheRunningValueAgainstTheTarget) {
    const std::vector<Cell> toTopRow{{4, 4}, {3, 4}, {3, 3}, {2, 3},
                                     {2, 2}, {2, 1}, {2, 0}, {1, 0}};  // 10−2−1+2
    const std::vector<Cell> toLeftColumn{{4, 4}, {4, 3}, {4, 2}, {3, 2},
                                         {2, 2}, {1, 2}, {0, 2}, {0, 1}};  // 10−9+1−7
    const std::vector<Cell> toZero{{4, 4}, {3, 4}, {3, 3}, {2, 3},
                                   {2, 2}, {1, 2}, {0, 2}, {0, 1}};  // 10−2−1−7
    struct Case {
        const std::vector<Cell>* path;
        std::int32_t target;
        bool right;
    };
    // Each path is tried with its own value and with a wrong target. The zero path makes sure that
    // a total of 0 counts as a real answer.
    const Case cases[] = {{&toTopRow, 9, true},      {&toTopRow, -5, false}, {&toLeftColumn, -5, true},
                          {&toLeftColumn, 9, false}, {&toZero, 0, true},     {&toZero, 9, false}};
    for (const auto& [path, target, right] : cases) {
        Load(target);
        submissions.clear();
        // The last cell of each path is "=", so the loop itself triggers the submission and no
        // separate call is needed.
        for (Cell c : *path) quiz.TapCell(c);
        ASSERT_EQ(submissions.size(), 1u) << target;
        EXPECT_EQ(submissions[0], right) << target;
    }
    EXPECT_TRUE(Log::Contains("答え：-5\u3000\u3000選んだ結果-5"));
    EXPECT_TRUE(Log::Contains("has="));
}

TEST_F(Quiz2Test, ResetLeavesOnlyTheStartTappableAndTheGoalYellow) {
    Load(9);
    TapAll({{4, 4}, {3, 4}, {3, 3}});
    // The total is 8 and the last sign is − at this point. If that sign survived the reset, the
    // same three taps would give −10 − 2 = −12 instead of 8.
    quiz.InitQuizState();
    EXPECT_EQ(Active(), (std::vector<Cell>{{4, 4}}));
    EXPECT_EQ(quiz.totalCost(), 0);
    EXPECT_FALSE(quiz.board().IsYellow({3, 4}));
    EXPECT_TRUE(quiz.board().IsYellow({0, 0}));
    TapAll({{4, 4}, {3, 4}, {3, 3}});
    EXPECT_EQ(quiz.totalCost(), 8) << "the sign starts again from +";
}

TEST_F(Quiz2Test, CreateQuizSavesAPathWhoseValueIsTheTarget) {
    int saves = 0;
    quiz.SetSaveAction([&] { ++saves; });
    quiz.CreateQuiz();
    EXPECT_EQ(saves, 1);
    ASSERT_EQ(quiz.GetAnswerCells().size(), 7u);
    // Recomputing the value from the saved grid and path ties the three stored parts together, as
    // they must agree when loaded later.
    EXPECT_EQ(CalcArithmeticAnswer(quiz.GetQuiz2Map(), quiz.GetAnswerCells()), quiz.GetAnswerCost());
    EXPECT_EQ(Active(), (std::vector<Cell>{{4, 4}}));
    submissions.clear();
    for (Cell c : quiz.GetAnswerCells()) quiz.TapCell(c);
    const Cell last = quiz.GetAnswerCells().back();
    const Cell up{last.x, last.y - 1};
    // The path stops one cell short of "=". From (1,1) or (0,2) the sign is above; from (2,0) up.y
    // is −1, so the bounds test must come before the map is indexed, and the move goes left to
    // (1,0).
    quiz.TapCell(up.y >= 0 && quiz.GetQuiz2Map()[up.y][up.x] == "=" ? up : Cell{last.x - 1, last.y});
    ASSERT_EQ(submissions.size(), 1u);
    EXPECT_TRUE(submissions[0]) << "the generated path is right: " << quiz.GetAnswerString();
}

TEST_F(Quiz2Test, LoadedDataThatLeavesTheGridIsRefused) {
    Load(9);
    // Column 5 lies just past the last valid index, 4. The second attempt has a good path but only
    // four rows.
    EXPECT_FALSE(quiz.SetQuiz2Data(Grid(), {{4, 4}, {5, 4}}, 1));
    StringMap shortGrid = Grid();
    shortGrid.pop_back();
    EXPECT_FALSE(quiz.SetQuiz2Data(shortGrid, {{4, 4}}, 1));
    // Both refusals leave the earlier load untouched, target and path alike.
    EXPECT_EQ(quiz.GetAnswerCost(), 9);
    EXPECT_EQ(quiz.GetAnswerString(), "10\u22129+5\u22128");
}

}  // namespace
}  // namespace yuki
