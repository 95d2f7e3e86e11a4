/*
 * Plays quiz 4 through routed taps: four dials that enter a code, and a hidden clue board whose
 * painted cells draw the code's last digit. The fixture hangs the dials under the quiz, and
 * MakeBoard adds a board that stays hidden until a test shows it. The puzzle has to be in the quiz
 * before that show, because the board takes its digits and text lines from it then and keeps them
 * afterwards. Tests either load fixed data with SetQuiz4Datas or generate a puzzle from a seed.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/quiz/DigitPattern.h"
#include "game/quiz/Quiz4.h"
#include "game/quiz/Quiz4Button.h"
#include "game/quiz/Quiz4Gimic.h"
#include "game/quiz/Quiz4GimicButton.h"
#include "tests/game/quiz/QuizBoardFixture.h"

namespace yuki {
namespace {

class Quiz4Board : public test::QuizBoardFixture {
  protected:
    Quiz4Board() {
        GameObject& dials = MakeQuizGrid(panel, "Dials", {200, 200}, {10, 10}, 4, 1);
        // The dials join the list in digit order: dial 0 stands for the first digit of the code
        // and dial 3 for the last.
        for (int i = 0; i < 4; ++i) {
            GameObject& dial = Instantiate(*dialTemplate, &dials);
            quiz.buttoms.push_back(dial.GetComponent<Quiz4Button>());
        }
    }
    // A hidden clue board: five rows of five cells, three clue lines and the code line.
    Quiz4Gimic& MakeBoard() {
        GameObject& board = GameObject::Create("Board", &panel);
        // Hidden before the gimic is added, so that building the board does not count as its first
        // show and the test decides when it fills.
        board.SetActive(false);
        board.AddComponent<RectTransform>().sizeDelta = {500, 900};
        board.AddComponent<VerticalLayoutGroup>();
        auto& gimic = board.AddComponent<Quiz4Gimic>();
        for (int row = 0; row < 5; ++row) {
            GameObject& rowObject = GameObject::Create("Row" + std::to_string(row), &board);
            rowObject.AddComponent<RectTransform>().sizeDelta = {500, 100};
            rowObject.AddComponent<HorizontalLayoutGroup>();
            for (int column = 0; column < 5; ++column) Instantiate(*boardCellTemplate, &rowObject);
            gimic.buttonsParent.push_back(&rowObject);
        }
        for (int line = 0; line < 4; ++line) {
            GameObject& lineObject = GameObject::Create("Line", &board);
            lineObject.AddComponent<RectTransform>().sizeDelta = {500, 100};
            gimic.hintsText.push_back(&lineObject.AddComponent<Text>());
        }
        return gimic;
    }
    // A generated puzzle whose code ends in `digit`.
    void GenerateEndingIn(int digit) {
        // The emptiness check comes first so that digit 3 is not read before a puzzle exists. A
        // puzzle already ending in `digit` is kept; otherwise seeds are tried from 1 upwards until
        // one fits, which finds the same puzzle on each run.
        for (std::uint64_t seed = 1; quiz.GetQuiz4MapData().empty() || quiz.GetQuiz4Answer()[3] != digit;
             ++seed) {
            Random::Seed(seed);
            quiz.CreateQuiz4Map();
        }
    }
    static int PaintedCount(const Quiz4Gimic& gimic) {
        int painted = 0;
        for (const auto& row : gimic.buttonsMap())
            for (const Quiz4GimicButton* cell : row) painted += cell->tmPro->text == "■";
        return painted;
    }

    std::unique_ptr<GameObject> dialTemplate = MakeQuizCellTemplate<Quiz4Button>({200, 200}, 120);
    std::unique_ptr<GameObject> boardCellTemplate = MakeQuizCellTemplate<Quiz4GimicButton>({100, 100}, 60);
    Quiz4& quiz = panel.AddComponent<Quiz4>();
};

TEST_F(Quiz4Board, DialsShowZeroAndStepOnEachTap) {
    ASSERT_TRUE(quiz.SetQuiz4Datas({0, 0, 1, 9}, DigitMap(5, std::vector<std::int32_t>(5, 2)), {3, 4, 5}));
    Quiz4Button& last = *quiz.buttoms[3];
    EXPECT_EQ(last.numOfText->text, "0");
    // Nine taps take the last dial from 0 to 9, and one tap takes the third from 0 to 1, which
    // completes 0019. The tenth tap on the last dial wraps it to 0 and breaks the code again.
    for (int i = 0; i < 9; ++i) Tap(last.gameObject());
    EXPECT_EQ(last.numOfText->text, "9");
    Tap(quiz.buttoms[2]->gameObject());
    EXPECT_TRUE(quiz.CheckAllAnswers());
    Tap(last.gameObject());
    EXPECT_EQ(last.numOfText->text, "0");
    EXPECT_FALSE(quiz.CheckAllAnswers());
}

TEST_F(Quiz4Board, TheBoardFillsItselfWhenFirstShown) {
    Quiz4Gimic& gimic = MakeBoard();
    GameObject& board = gimic.gameObject();
    // All five rows are 5, 6, 0, 8, 9, so column 3 reads 8 and column 0 reads 5 whichever row is
    // looked at.
    ASSERT_TRUE(quiz.SetQuiz4Datas({0, 4, 2, 7}, DigitMap(5, {5, 6, 0, 8, 9}), {1, 2, 3}));
    EXPECT_FALSE(gimic.filled());
    board.SetActive(true);
    ASSERT_TRUE(gimic.filled());
    EXPECT_EQ(gimic.buttonsMap()[3][3]->tmPro->text, "8");
    EXPECT_EQ(gimic.buttonsMap()[4][0]->tmPro->text, "5");
    EXPECT_EQ(gimic.hintsText[0]->text, "1 = ■");
    EXPECT_EQ(gimic.hintsText[2]->text, "3 = ■");
    EXPECT_EQ(gimic.hintsText[3]->text, "042?") << "the leading zero stays";
    EXPECT_EQ(quiz.GetQuiz4AnswerString(), "0427");
    // The second puzzle is all ones, so a refill on the next show would turn the 5 at row 4,
    // column 0 into a 1.
    ASSERT_TRUE(quiz.SetQuiz4Datas({1, 1, 1, 1}, DigitMap(5, {1, 1, 1, 1, 1}), {1, 2, 3}));
    board.SetActive(false);
    board.SetActive(true);
    EXPECT_EQ(gimic.buttonsMap()[4][0]->tmPro->text, "5") << "filled once";
}

TEST_F(Quiz4Board, ShownBeforeThePuzzleExistsItWaitsForTheNextShow) {
    Quiz4Gimic& gimic = MakeBoard();
    GameObject& board = gimic.gameObject();
    board.SetActive(true);
    EXPECT_FALSE(gimic.filled());
    Random::Seed(1);
    quiz.CreateQuiz4Map();
    // The fill is tied to the board becoming active, so it has to be hidden and shown again to
    // pick up the new puzzle.
    board.SetActive(false);
    board.SetActive(true);
    EXPECT_TRUE(gimic.filled());
}

TEST_F(Quiz4Board, PaintingTheClueDigitsDrawsTheLastDigit) {
    struct Case {
        int lastDigit;
        int painted;
    };
    // Each count is the number of cells in that digit's shape: 7 cells draw a 7, 13 an 8, 8 a 1
    // and 12 a 0.
    for (auto [lastDigit, painted] : {Case{7, 7}, Case{8, 13}, Case{1, 8}, Case{0, 12}}) {
        GenerateEndingIn(lastDigit);
        Quiz4Gimic& gimic = MakeBoard();
        gimic.gameObject().SetActive(true);
        const std::set<std::int32_t> clues(quiz.GetFillingNumbers().begin(), quiz.GetFillingNumbers().end());
        std::set<std::pair<int, int>> paintedCells;
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column) {
                Quiz4GimicButton& cell = *gimic.buttonsMap()[row][column];
                // Only cells holding a clue number are tapped, so the painted places follow from
                // the generated map and can be compared with the shape from GetPosOfNum.
                if (!clues.count(cell.myNum())) continue;
                Tap(cell.gameObject());
                paintedCells.insert({row, column});
            }
        EXPECT_EQ(PaintedCount(gimic), painted) << lastDigit;
        std::set<std::pair<int, int>> shape;
        for (const auto& cell : GetPosOfNum(lastDigit)) shape.insert({cell[0], cell[1]});
        EXPECT_EQ(paintedCells, shape) << lastDigit;
        // Each pass builds another board under the same panel, so this one is hidden to keep its
        // cells out of the way of the next pass's taps.
        gimic.gameObject().SetActive(false);
    }
}

TEST_F(Quiz4Board, TappingAPaintedCellShowsItsDigitAgain) {
    ASSERT_TRUE(quiz.SetQuiz4Datas({0, 0, 0, 0}, DigitMap(5, {5, 6, 0, 8, 9}), {1, 2, 3}));
    Quiz4Gimic& gimic = MakeBoard();
    gimic.gameObject().SetActive(true);
    // Row 2, column 1 holds 6, and each tap swaps between that digit and the mark.
    Quiz4GimicButton& cell = *gimic.buttonsMap()[2][1];
    Tap(cell.gameObject());
    EXPECT_EQ(cell.tmPro->text, "■");
    Tap(cell.gameObject());
    EXPECT_EQ(cell.tmPro->text, "6");
    Tap(cell.gameObject());
    EXPECT_EQ(cell.tmPro->text, "■");
    // On a board in the world the cell's collider hands the tap to the same cell.
    for (TapHandler* handler : TapRouter::HandlersFor(cell.gameObject())) handler->OnTap();
    EXPECT_EQ(cell.tmPro->text, "6");
}

}  // namespace
}  // namespace yuki
