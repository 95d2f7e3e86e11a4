#pragma once

#include "game/foundation/Records.h"
#include "game/quiz/LeastRouteSum.h"

namespace yuki {

// A square grid of random numbers in [1, maxNum), drawn row by row and left
// to right, with 0 at the goal and then at the start.
IntMap GenerateRouteMap(int mapLength, int maxNum, Cell start, Cell goal);

}  // namespace yuki
