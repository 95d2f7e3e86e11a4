/*
 * Finds the least sum by spreading outward from the start, whose own number is not counted, and
 * lowering a cell's sum whenever a cheaper way in turns up. A cell flagged in _calcedDp has passed
 * its current sum on to its neighbours; lowering the sum clears the flag and queues the cell
 * again. If the step budget runs out, a cheapest-first search starts over and fills the same _dp
 * table, from which the answer is read.
 */
#include "game/quiz/LeastRouteSum.h"

#include <queue>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "game/quiz/Grid.h"

namespace yuki {

LeastRouteSum::LeastRouteSum(int mapLength, Cell start, int stepLimit)
    : _mapLength(mapLength), _start(start), _stepLimit(stepLimit) {
    _InitDatas();
}

void LeastRouteSum::_InitDatas() {
    _dp.assign(_mapLength, std::vector<std::int32_t>(_mapLength, unknownCost));
    _calcedDp.assign(_mapLength, std::vector<bool>(_mapLength, false));
    _nextCells.clear();
    _dp[_start.y][_start.x] = 0;
    _calcedDp[_start.y][_start.x] = true;
}

// The constructor clears the sums and this call does not, so use one object per calculation. With
// rows {0, 5} and {3, 0}, start (1, 1) and goal (0, 0), the goal first gets 5 by way of the top
// right, then 3 by way of the bottom left.
std::int32_t LeastRouteSum::StartCalcAns(const IntMap& map, Cell goal) {
    std::optional<Cell> current = _start;
    while (current) {
        if (!_Process(map, *current)) {
            _FinishCheapestFirst(map);
            break;
        }
        current = _TakeNext();
    }
    const std::int32_t least = CostAt(goal);
    Log::Info("作業完了");
    Log::Info("最小コストは" + std::to_string(least));
    return least;
}

bool LeastRouteSum::_Process(const IntMap& map, Cell current) {
    if (++_counter > _stepLimit) {
        Log::Info("max reached");
        return false;
    }
    for (Direction dir : {Direction::Up, Direction::Right, Direction::Down, Direction::Left}) {
        const Cell next = GetNextPos(current, dir);
        if (IsOutOfRange(next, _mapLength)) continue;
        if (!_calcedDp[next.y][next.x]) _nextCells.push_back(next);
        _CalcDP(map, current, next);
    }
    _calcedDp[current.y][current.x] = true;
    return true;
}

void LeastRouteSum::_CalcDP(const IntMap& map, Cell current, Cell next) {
    // 64 bits: a hand-made grid of large values must not overflow the sum.
    const std::int64_t sum = std::int64_t{_dp[current.y][current.x]} + map[next.y][next.x];
    // Unreached cells hold the largest 32-bit value, so a sum that passes this test also fits the
    // cast below.
    if (sum >= _dp[next.y][next.x]) return;
    _dp[next.y][next.x] = static_cast<std::int32_t>(sum);
    _calcedDp[next.y][next.x] = false;
    _nextCells.push_back(next);
}

std::optional<Cell> LeastRouteSum::_TakeNext() {
    while (!_nextCells.empty()) {
        const Cell next = _nextCells.front();
        _nextCells.pop_front();
        // A cell can wait in the queue more than once; copies left over after it was processed are
        // dropped here.
        if (!_calcedDp[next.y][next.x]) return next;
    }
    return std::nullopt;
}

// The reset is needed: sums left from the stopped run would fail the "cheaper" test below, and
// their cells would never be pushed.
void LeastRouteSum::_FinishCheapestFirst(const IntMap& map) {
    // Cells are settled in order of their sum, which needs no step limit to end.
    _InitDatas();
    using Entry = std::pair<std::int64_t, Cell>;
    // A priority queue puts the greatest entry on top, so the comparison is reversed to bring up
    // the smallest sum.
    auto later = [](const Entry& a, const Entry& b) { return a.first > b.first; };
    std::priority_queue<Entry, std::vector<Entry>, decltype(later)> open(later);
    open.push({0, _start});
    std::vector<std::vector<bool>> settled(_mapLength, std::vector<bool>(_mapLength, false));
    while (!open.empty()) {
        const Cell current = open.top().second;
        open.pop();
        // A cell is pushed again each time its sum drops, so later, dearer entries are skipped.
        // Settling for good relies on the grid having no negative numbers.
        if (settled[current.y][current.x]) continue;
        settled[current.y][current.x] = true;
        for (Direction dir : {Direction::Up, Direction::Right, Direction::Down, Direction::Left}) {
            const Cell next = GetNextPos(current, dir);
            if (IsOutOfRange(next, _mapLength) || settled[next.y][next.x]) continue;
            const std::int64_t sum = std::int64_t{_dp[current.y][current.x]} + map[next.y][next.x];
            if (sum >= _dp[next.y][next.x]) continue;
            _dp[next.y][next.x] = static_cast<std::int32_t>(sum);
            open.push({sum, next});
        }
    }
}

}  // namespace yuki
