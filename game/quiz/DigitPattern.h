#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace yuki {

// One cell of the 5 x 5 clue grid as (row, column).
using PatternCell = std::array<std::int32_t, 2>;

// The cells that draw `num` in the clue grid's digital font, in stored order;
// the zero for anything outside 1..9.
std::span<const PatternCell> GetPosOfNum(int num);

}  // namespace yuki
