/*
 * Fills a square grid with random numbers, then clears two of its cells.
 */
#include "game/quiz/RouteMap.h"

#include "engine/core/Random.h"

namespace yuki {

IntMap GenerateRouteMap(int mapLength, int maxNum, Cell start, Cell goal) {
    IntMap map;
    for (int y = 0; y < mapLength; ++y) {
        std::vector<std::int32_t> row;
        for (int x = 0; x < mapLength; ++x) row.push_back(Random::Range(1, maxNum));
        map.push_back(std::move(row));
    }
    // Rows come first, so the index order is y, x; both must lie in 0..mapLength-1.
    map[goal.y][goal.x] = 0;
    map[start.y][start.x] = 0;
    return map;
}

}  // namespace yuki
