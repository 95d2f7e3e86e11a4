#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/Records.h"

namespace yuki {

// The four moves between cells that share a side; row 0 is the top row.
enum class Direction : std::int32_t { Up = 0, Right = 1, Down = 2, Left = 3 };

// The neighbour of `current` in `dir`; it may lie outside the grid.
constexpr Cell GetNextPos(Cell current, Direction dir) {
    switch (dir) {
        case Direction::Up:
            return {current.x, current.y - 1};
        case Direction::Right:
            return {current.x + 1, current.y};
        case Direction::Down:
            return {current.x, current.y + 1};
        case Direction::Left:
            return {current.x - 1, current.y};
    }
    return current;
}

constexpr bool IsOutOfRange(Cell cell, int mapLength) {
    return cell.x < 0 || cell.y < 0 || cell.x >= mapLength || cell.y >= mapLength;
}

// True when `map` has `mapLength` rows of `mapLength` entries each.
template <class Row>
bool IsSquareMap(const std::vector<Row>& map, int mapLength) {
    if (static_cast<int>(map.size()) != mapLength) return false;
    for (const Row& row : map)
        if (static_cast<int>(row.size()) != mapLength) return false;
    return true;
}

}  // namespace yuki
