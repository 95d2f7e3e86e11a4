#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

#include "game/quiz/LeastRouteSum.h"

namespace yuki::test {

// The least route sum by relaxing every cell from its four neighbours until
// nothing changes: slow, obvious, and unlike the game's queue of cells.
inline std::int64_t ShortestRoute(const IntMap& map, Cell start, Cell goal) {
    const int n = static_cast<int>(map.size());
    std::vector<std::vector<std::int64_t>> best(n, std::vector<std::int64_t>(n, INT64_MAX / 2));
    best[start.y][start.x] = 0;
    for (bool changed = true; changed;) {
        changed = false;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                std::int64_t viaNeighbour = best[y][x];
                if (y > 0) viaNeighbour = std::min(viaNeighbour, best[y - 1][x] + map[y][x]);
                if (y < n - 1) viaNeighbour = std::min(viaNeighbour, best[y + 1][x] + map[y][x]);
                if (x > 0) viaNeighbour = std::min(viaNeighbour, best[y][x - 1] + map[y][x]);
                if (x < n - 1) viaNeighbour = std::min(viaNeighbour, best[y][x + 1] + map[y][x]);
                if (viaNeighbour < best[y][x]) {
                    best[y][x] = viaNeighbour;
                    changed = true;
                }
            }
    }
    return best[goal.y][goal.x];
}

}  // namespace yuki::test
