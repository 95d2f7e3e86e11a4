#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/foundation/Records.h"

namespace yuki {

using StringMap = std::vector<std::vector<std::string>>;
using CellQueue = std::deque<Cell>;

// The texts of the river-crossing grid. The minus is U+2212, never the hyphen.
struct ArithmeticSymbols {
    static constexpr std::string_view plus = "+";
    static constexpr std::string_view minus = "\u2212";
    static constexpr std::string_view equal = "=";
};

// The value of a cell text that is a whole number, or nothing.
std::optional<std::int32_t> WholeNumberOf(std::string_view text);

// The value read along a path so far, and the sign that applies to the next number.
struct RunningValue {
    std::int32_t totalCost = 0;
    std::string currentSymbol{ArithmeticSymbols::plus};

    // A number is added or taken away by the current sign; a sign becomes the current sign.
    // True when the text changed anything ("=" and unknown texts do not).
    bool Apply(std::string_view text);
};

// A new grid: numbers 1..maxNum-1 where x + y is even, random signs where it
// is odd, "=" beside the goal and "10" at the start.
StringMap GenerateArithmeticMap(int mapLength, int maxNum, Cell start);

// A random path from `start` by moves up or left, up to but not including
// the first "=" cell; at most `stepLimit` cells.
CellQueue CreateArithmeticRoot(const StringMap& map, Cell start, int stepLimit);

// The value of the path read from a "+" start, with one log line per cell.
std::int32_t CalcArithmeticAnswer(const StringMap& map, const CellQueue& path);

// The texts of the path cells one after another, as the hint shows them.
std::string ArithmeticAnswerString(const StringMap& map, const CellQueue& path);

// True when every cell of the path lies on a square grid of `mapLength` cells a side.
bool IsPathInside(const CellQueue& path, int mapLength);

}  // namespace yuki
