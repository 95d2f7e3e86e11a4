/*
 * Compares the digit patterns and the generated puzzles with shapes drawn by hand, so the expected
 * cells do not come from the code under test. A pattern is a list of row and column pairs, and a
 * puzzle hides its last digit by placing three clue digits on exactly those cells of a 5 by 5 map.
 * Validation and text output are checked separately on small values built by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/Random.h"
#include "game/quiz/DigitPattern.h"
#include "game/quiz/DigitPuzzle.h"

namespace yuki {
namespace {

// Each digit as drawn, rows 0..4 top to bottom.
const char* const kShapes[10][5] = {
    {".###.", ".#.#.", ".#.#.", ".#.#.", ".###."}, {".##..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "...#.", ".###.", ".#...", ".###."}, {".###.", "...#.", ".###.", "...#.", ".###."},
    {".#.#.", ".#.#.", ".###.", "...#.", "...#."}, {".###.", ".#...", ".###.", "...#.", ".###."},
    {".###.", ".#...", ".###.", ".#.#.", ".###."}, {".###.", "...#.", "...#.", "...#.", "...#."},
    {".###.", ".#.#.", ".###.", ".#.#.", ".###."}, {".###.", ".#.#.", ".###.", "...#.", ".###."},
};

// Pairs are {row, column}, the same order as cell[0] and cell[1] in a pattern, so the two sets can
// be compared directly.
std::set<std::pair<int, int>> ShapeCells(int digit) {
    std::set<std::pair<int, int>> cells;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            if (kShapes[digit][row][column] == '#') cells.insert({row, column});
    return cells;
}

TEST(DigitPatternTest, EachDigitDrawsItsShapeInRowOrder) {
    // The number of '#' marks in each shape. Since a set drops duplicates, the size check is what
    // catches a cell listed twice.
    const std::size_t counts[10] = {12, 8, 11, 11, 9, 11, 12, 7, 13, 12};
    for (int digit = 0; digit < 10; ++digit) {
        const auto pattern = GetPosOfNum(digit);
        EXPECT_EQ(pattern.size(), counts[digit]) << digit;
        std::set<std::pair<int, int>> cells;
        for (const auto& cell : pattern) cells.insert({cell[0], cell[1]});
        EXPECT_EQ(cells, ShapeCells(digit)) << digit;
        // The set comparison loses the order of the pattern, so row-then-column order needs its
        // own check.
        EXPECT_TRUE(std::is_sorted(pattern.begin(), pattern.end())) << digit;
    }
}

TEST(DigitPatternTest, NumbersOutsideOneToNineDrawTheZero) {
    // Addresses are compared, not contents: an out-of-range number must give the very same stored
    // pattern as 0, and an equal copy would fail.
    for (int num : {-1, 10, 42}) EXPECT_EQ(GetPosOfNum(num).data(), GetPosOfNum(0).data()) << num;
}

TEST(DigitPuzzleTest, TheCluedCellsAreExactlyTheLastDigitsShape) {
    Random::Seed(99);
    std::set<int> lastDigits;
    for (int i = 0; i < 500; ++i) {
        const DigitPuzzle puzzle = DigitPuzzle::Generate();
        const std::set<std::int32_t> clues(puzzle.fillingNum.begin(), puzzle.fillingNum.end());
        ASSERT_EQ(clues.size(), 3u) << "three distinct clue digits";
        ASSERT_TRUE(DigitPuzzle::IsValid({puzzle.answer.begin(), puzzle.answer.end()}, puzzle.quiz4Map,
                                         puzzle.fillingNum));
        std::set<std::pair<int, int>> painted;
        // Equality with the shape works both ways: a clue digit outside the shape adds a painted
        // cell, and a shape cell without a clue digit leaves one out.
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 5; ++column)
                if (clues.count(puzzle.quiz4Map[row][column])) painted.insert({row, column});
        ASSERT_EQ(painted, ShapeCells(puzzle.answer[3])) << "code " << puzzle.AnswerString();
        lastDigits.insert(puzzle.answer[3]);
    }
    // All ten last digits must turn up, so the shape check above has covered each digit at least
    // once.
    EXPECT_EQ(lastDigits.size(), 10u);
}

TEST(DigitPuzzleTest, TextsKeepLeadingZeros) {
    struct Case {
        std::array<std::int32_t, 4> answer;
        const char* answerString;
        const char* codeLine;
    };
    for (const auto& [answer, answerString, codeLine] :
         {Case{{0, 0, 7, 1}, "0071", "007?"}, Case{{9, 9, 9, 9}, "9999", "999?"},
          Case{{0, 1, 2, 3}, "0123", "012?"}}) {
        DigitPuzzle puzzle;
        puzzle.answer = answer;
        EXPECT_EQ(puzzle.AnswerString(), answerString);
        EXPECT_EQ(puzzle.CodeLine(), codeLine);
    }
    EXPECT_EQ(DigitPuzzle::ClueLine(0), "0 = ■");
}

TEST(DigitPuzzleTest, SavedPartsOfTheWrongShapeAreInvalid) {
    const DigitMap map(5, std::vector<std::int32_t>(5, 1));
    // The map holds only 1s and none of the clues 5, 6, 7, yet it is valid: the check covers sizes
    // and digit ranges, not whether the clues draw the last digit.
    EXPECT_TRUE(DigitPuzzle::IsValid({1, 2, 3, 4}, map, {5, 6, 7}));
    DigitMap ragged = map;
    // Only the last row gets a sixth cell, so a check of the first row or of the row count alone
    // would miss it.
    ragged[4].push_back(1);
    DigitMap notDigit = map;
    notDigit[2][2] = 10;
    struct Case {
        std::vector<std::int32_t> answer;
        DigitMap map;
        std::vector<std::int32_t> clues;
    };
    // In order: three answer digits, a negative digit, an uneven map, a cell above 9, two clues,
    // and an empty map.
    for (const auto& [answer, m, clues] :
         {Case{{1, 2, 3}, map, {5, 6, 7}}, Case{{1, 2, 3, -1}, map, {5, 6, 7}},
          Case{{1, 2, 3, 4}, ragged, {5, 6, 7}}, Case{{1, 2, 3, 4}, notDigit, {5, 6, 7}},
          Case{{1, 2, 3, 4}, map, {5, 6}}, Case{{1, 2, 3, 4}, DigitMap{}, {5, 6, 7}}})
        EXPECT_FALSE(DigitPuzzle::IsValid(answer, m, clues));
}

}  // namespace
}  // namespace yuki
