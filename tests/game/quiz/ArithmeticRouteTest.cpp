/*
 * Exercises the arithmetic grid generator, the path maker and the functions that evaluate a path.
 * The 300 seeded random grids are checked for properties, such as which cells hold signs and where
 * a path may end, while grids written by hand have exact totals. A grid comes first, a path is
 * laid over it, and the path's cells are then read in order to give the target and the answer
 * text. The fixture clears the log and reseeds before each test, so results do not depend on test
 * order.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/quiz/ArithmeticRoute.h"
#include "tests/support/QuietLog.h"

namespace yuki {
namespace {

using test::QuietLog;

constexpr Cell kStart{4, 4};
const std::string kMinus = "\u2212";

class ArithmeticRouteTest : public ::testing::Test {
  protected:
    QuietLog quiet;
    void SetUp() override {
        Log::Clear();
        Random::Seed(5);
    }
};

TEST_F(ArithmeticRouteTest, GeneratedGridsAlternateNumbersAndSignsLikeAChessboard) {
    std::set<std::string> seen;
    for (int i = 0; i < 300; ++i) {
        const StringMap map = GenerateArithmeticMap(5, 10, kStart);
        ASSERT_EQ(map.size(), 5u);
        EXPECT_EQ(map[0][1], "=");
        EXPECT_EQ(map[1][0], "=");
        EXPECT_EQ(map[4][4], "10");
        for (int y = 0; y < 5; ++y) {
            ASSERT_EQ(map[y].size(), 5u);
            for (int x = 0; x < 5; ++x) {
                if ((x == 1 && y == 0) || (x == 0 && y == 1) || (x == 4 && y == 4)) continue;
                const std::string& text = map[y][x];
                seen.insert(text);
                // The start (4,4) has an even sum and holds a number, so a path moving one step at
                // a time reads number, sign, number and so on.
                if ((x + y) % 2 == 1)
                    EXPECT_TRUE(text == "+" || text == kMinus) << text;
                else
                    EXPECT_TRUE(text.size() == 1 && text[0] >= '1' && text[0] <= '9') << text;
            }
        }
    }
    // The three fixed cells are skipped above, so neither "=" nor "10" belongs in this set.
    EXPECT_EQ(seen, (std::set<std::string>{"1", "2", "3", "4", "5", "6", "7", "8", "9", "+", kMinus}));
}

TEST_F(ArithmeticRouteTest, PathsRunSevenCellsUpOrLeftToBesideAnEqualCell) {
    std::set<std::pair<int, int>> lastCells;
    for (int i = 0; i < 300; ++i) {
        const StringMap map = GenerateArithmeticMap(5, 10, kStart);
        const CellQueue path = CreateArithmeticRoot(map, kStart, 100);
        ASSERT_EQ(path.size(), 7u);
        EXPECT_EQ(path.front(), kStart);
        for (std::size_t k = 1; k < path.size(); ++k) {
            const Cell a = path[k - 1], b = path[k];
            EXPECT_TRUE((b.x == a.x && b.y == a.y - 1) || (b.y == a.y && b.x == a.x - 1));
        }
        lastCells.insert({path.back().x, path.back().y});
    }
    // Six moves each lower x + y by one, from 8 to 2, and these are the three cells with sum 2.
    EXPECT_EQ(lastCells, (std::set<std::pair<int, int>>{{2, 0}, {1, 1}, {0, 2}}))
        << "each next to an \"=\" cell";
    EXPECT_FALSE(Log::Contains("max reached"));
}

StringMap MapWithPath(const std::vector<std::string>& texts) {
    // The path runs up the right column from the start, then left along row 0.
    StringMap map(5, std::vector<std::string>(5, "1"));
    const Cell cells[] = {{4, 4}, {4, 3}, {4, 2}, {4, 1}, {4, 0}, {3, 0}, {2, 0}};
    // Cells are {x, y} but the map is indexed row first, hence [y][x].
    for (std::size_t i = 0; i < texts.size(); ++i) map[cells[i].y][cells[i].x] = texts[i];
    return map;
}

const CellQueue kPath{{4, 4}, {4, 3}, {4, 2}, {4, 1}, {4, 0}, {3, 0}, {2, 0}};

TEST_F(ArithmeticRouteTest, TargetAndAnswerStringReadThePathInOrder) {
    struct Case {
        std::vector<std::string> texts;
        std::int32_t target;
        std::string answer;
    };
    const Case cases[] = {
        {{"10", "+", "3", kMinus, "5", "+", "7"}, 15, "10+3\u22125+7"},
        {{"10", kMinus, "9", kMinus, "9", kMinus, "9"}, -17, "10\u22129\u22129\u22129"},
        {{"10", kMinus, "5", kMinus, "4", kMinus, "1"}, 0, "10\u22125\u22124\u22121"},
        {{"10", "+", "9", "+", "9", "+", "9"}, 37, "10+9+9+9"},
    };
    for (const auto& [texts, target, answer] : cases) {
        const StringMap map = MapWithPath(texts);
        EXPECT_EQ(CalcArithmeticAnswer(map, kPath), target) << answer;
        EXPECT_EQ(ArithmeticAnswerString(map, kPath), answer);
    }
    EXPECT_TRUE(Log::Contains("答えの組み合わせ4,4"));
    EXPECT_TRUE(Log::Contains("答えの組み合わせ2,0"));
}

TEST_F(ArithmeticRouteTest, OnlyTheUnicodeMinusIsASign) {
    RunningValue value;
    // The hyphen is ignored and the sign stays +, so this gives 10 + 3 = 13. The next loop
    // subtracts 3 to reach 10, ignores "=" without dropping the minus, and subtracts 4 to reach 6.
    for (const std::string& text : std::vector<std::string>{"10", "-", "3"}) value.Apply(text);
    EXPECT_EQ(value.totalCost, 13) << "a hyphen is not recognised as a sign";
    for (const std::string& text : std::vector<std::string>{kMinus, "3", "=", "4"}) value.Apply(text);
    EXPECT_EQ(value.totalCost, 6);
    EXPECT_EQ(value.currentSymbol, kMinus);
}

}  // namespace
}  // namespace yuki
