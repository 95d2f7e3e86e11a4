/*
 * Tests the two 5 by 5 boards, Quiz1 and Quiz2, through taps routed to the cells' laid-out places.
 * Each fixture gives its quiz a cell template and a grid before a test loads a map. Cells are
 * named (x, y) with row 0 at the top, but maps are indexed [y][x]. Quiz1 lets cells be picked in
 * any place and adds up their numbers; Quiz2 takes a walk from the start and submits when an "="
 * is tapped.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/quiz/Quiz1.h"
#include "game/quiz/Quiz1Button.h"
#include "game/quiz/Quiz2.h"
#include "game/quiz/Quiz2Button.h"
#include "game/quiz/QuizColors.h"
#include "tests/game/quiz/QuizBoardFixture.h"

namespace yuki {
namespace {

bool IsYellow(const Image* image) { return image->color == quizYellow; }
bool IsWhite(const Image* image) { return image->color == Color::White(); }

class Quiz1Board : public test::QuizBoardFixture {
  protected:
    Quiz1Board() {
        quiz.buttonTemplate = cellTemplate.get();
        quiz.parentTransform = &grid.transform();
    }
    // buttons() is one list, row after row: (3, 1) is at 1 * 5 + 3 = 8.
    Quiz1Button& At(int x, int y) { return *quiz.buttons()[y * 5 + x]; }
    void TapCell(int x, int y) { Tap(At(x, y).gameObject()); }
    // Every cell holds 1 except the ends: many routes share the least sum 7.
    void LoadOnes() {
        // A shortest route from (4, 4) to (0, 0) takes 8 steps and so passes 7 cells between the
        // ends, each worth 1.
        IntMap map(5, std::vector<std::int32_t>(5, 1));
        map[0][0] = map[4][4] = 0;
        ASSERT_TRUE(quiz.SetQuiz1MapData(map, 7));
    }

    std::unique_ptr<GameObject> cellTemplate = MakeQuizCellTemplate<Quiz1Button>({180, 180}, 80);
    GameObject& grid = MakeQuizGrid(panel, "Grid", {180, 180}, {10, 10}, 5, 5);
    Quiz1& quiz = panel.AddComponent<Quiz1>();
};

TEST_F(Quiz1Board, CellsFollowTheGridRowByRowWithRowZeroAtTheTop) {
    Random::Seed(2);
    quiz.CreateQuiz();
    ASSERT_EQ(grid.children().size(), 25u);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x) {
            const Quiz1Button& cell = At(x, y);
            EXPECT_EQ(&cell.gameObject(), grid.children()[y * 5 + x].get());
            EXPECT_EQ(cell.xPos(), x);
            EXPECT_EQ(cell.yPos(), y);
            const Vec2 centre = CentreOf(cell.gameObject());
            if (x > 0) {
                EXPECT_GT(centre.x, CentreOf(At(x - 1, y).gameObject()).x);
            }
            if (y > 0) {
                EXPECT_GT(centre.y, CentreOf(At(x, y - 1).gameObject()).y) << "row 0 is the top row";
            }
            // The two ends show a mark in place of their number, so only their text is left out;
            // cellNum must match the map for them as well.
            const bool end = (x == 4 && y == 4) || (x == 0 && y == 0);
            if (!end) {
                EXPECT_EQ(cell.text->text, std::to_string(quiz.GetQuiz1MapData()[y][x]));
            }
            EXPECT_EQ(cell.cellNum(), quiz.GetQuiz1MapData()[y][x]);
        }
}

// Both ends hold 0, so a total of 0 alone would not prove that they refused the tap; isSelected is
// checked too.
TEST_F(Quiz1Board, StartAndGoalAreMarkedYellowAndTakeNoTaps) {
    LoadOnes();
    EXPECT_EQ(At(4, 4).text->text, "●");
    EXPECT_EQ(At(0, 0).text->text, "★");
    for (Quiz1Button* end : {&At(4, 4), &At(0, 0)}) {
        EXPECT_TRUE(IsYellow(end->image));
        EXPECT_FALSE(end->button->interactable);
        Tap(end->gameObject());
        EXPECT_FALSE(end->isSelected());
    }
    EXPECT_TRUE(IsWhite(At(2, 2).image));
    EXPECT_EQ(quiz.totalCost(), 0);
}

TEST_F(Quiz1Board, TappingSelectsAndTappingAgainTakesBack) {
    Random::Seed(6);
    quiz.CreateQuiz();
    const std::int32_t value = quiz.GetQuiz1MapData()[1][3];
    TapCell(3, 1);
    EXPECT_TRUE(IsYellow(At(3, 1).image));
    EXPECT_EQ(quiz.totalCost(), value);
    EXPECT_TRUE(Log::Contains("totalcost:" + std::to_string(value)));
    TapCell(3, 1);
    EXPECT_TRUE(IsWhite(At(3, 1).image));
    EXPECT_EQ(quiz.totalCost(), 0);
}

// Each route taps 7 cells worth 1, which gives the least sum 7. Tapping them all again clears the
// selection, so the next route starts from 0.
TEST_F(Quiz1Board, EachRouteWithTheLeastSumIsAccepted) {
    LoadOnes();
    const std::vector<std::pair<int, int>> routes[] = {
        {{3, 4}, {2, 4}, {1, 4}, {0, 4}, {0, 3}, {0, 2}, {0, 1}},  // along the bottom, up the left
        {{4, 3}, {4, 2}, {4, 1}, {4, 0}, {3, 0}, {2, 0}, {1, 0}},  // up the right, along the top
        {{3, 4}, {3, 3}, {2, 3}, {2, 2}, {1, 2}, {1, 1}, {0, 1}},  // a staircase
    };
    for (const auto& route : routes) {
        for (auto [x, y] : route) TapCell(x, y);
        EXPECT_TRUE(quiz.CheckAnswer());
        for (auto [x, y] : route) TapCell(x, y);
        EXPECT_FALSE(quiz.CheckAnswer());
    }
}

class Quiz2Board : public test::QuizBoardFixture {
  protected:
    Quiz2Board() {
        quiz.buttonTemplate = cellTemplate.get();
        quiz.parentTransform = &grid.transform();
        // The result is stored at each submission, so the length of submitted also tells how many
        // there were.
        quiz.SetSubmitAction([this] { submitted.push_back(quiz.CheckAnswer()); });
    }
    Quiz2Button& At(int x, int y) { return *quiz.buttonMap()[y][x]; }
    // Cells come out row by row, so (4, 3) stands before (3, 4) in an expected list.
    std::vector<Cell> Interactable() {
        std::vector<Cell> cells;
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 5; ++x)
                if (At(x, y).button->interactable) cells.push_back({x, y});
        return cells;
    }

    std::unique_ptr<GameObject> cellTemplate = MakeQuizCellTemplate<Quiz2Button>({180, 180}, 80);
    GameObject& grid = MakeQuizGrid(panel, "Grid", {180, 180}, {10, 10}, 5, 5);
    Quiz2& quiz = panel.AddComponent<Quiz2>();
    std::vector<bool> submitted;
};

// The board's sign is U+2212, not the ASCII hyphen that a negative target such as "-8" is shown
// with.
const std::string kMinus = "\u2212";

// Numbers stand where x + y is even and signs where it is odd, so a walk alternates between them.
// The goal (0, 0) holds 4 here but shows the target, and both its neighbours are "=".
StringMap Grid() {
    return {
        {"4", "=", "2", kMinus, "6"},    {"=", "8", "+", "3", "+"},     {"7", kMinus, "1", "+", "9"},
        {"+", "5", kMinus, "2", kMinus}, {"6", "+", "9", kMinus, "10"},
    };
}

TEST_F(Quiz2Board, GoalShowsTheTargetAndOnlyTheStartTakesTaps) {
    ASSERT_TRUE(quiz.SetQuiz2Data(Grid(), {{4, 4}, {4, 3}, {4, 2}, {4, 1}, {4, 0}, {3, 0}, {2, 0}}, -8));
    EXPECT_EQ(At(0, 0).text->text, "-8");
    EXPECT_EQ(At(1, 0).text->text, "=");
    EXPECT_EQ(At(4, 3).text->text, kMinus);
    EXPECT_TRUE(IsYellow(At(0, 0).image));
    EXPECT_EQ(Interactable(), (std::vector<Cell>{{4, 4}}));
    // Tapped before the walk has begun, while the start is the one open cell. Tapping the start
    // then closes it and opens its two neighbours.
    Tap(At(3, 3).gameObject());
    Tap(At(4, 4).gameObject());
    EXPECT_TRUE(IsYellow(At(4, 4).image)) << "a walked cell turns yellow";
    EXPECT_TRUE(IsYellow(At(0, 0).image));
    EXPECT_TRUE(IsWhite(At(3, 3).image)) << "the first tap away from the start did nothing";
    EXPECT_EQ(Interactable(), (std::vector<Cell>{{4, 3}, {3, 4}}));
}

// The walk is not the single cell passed to SetQuiz2Data, yet it is accepted because its sum meets
// the target 0. The goal is not tapped: the "=" at (0, 1) already submits, once.
TEST_F(Quiz2Board, TappingAnEqualCellSubmits) {
    // 10 − 2 − 1 − 7 = 0, then "=" above.
    ASSERT_TRUE(quiz.SetQuiz2Data(Grid(), {{4, 4}}, 0));
    for (Cell c : std::vector<Cell>{{4, 4}, {3, 4}, {3, 3}, {2, 3}, {2, 2}, {1, 2}, {0, 2}, {0, 1}})
        Tap(At(c.x, c.y).gameObject());
    EXPECT_EQ(submitted, (std::vector<bool>{true}));
    quiz.InitQuizState();
    EXPECT_EQ(Interactable(), (std::vector<Cell>{{4, 4}}));
    EXPECT_TRUE(IsWhite(At(0, 2).image));
}

}  // namespace
}  // namespace yuki
