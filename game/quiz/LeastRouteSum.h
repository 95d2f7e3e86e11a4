#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "game/foundation/Records.h"

namespace yuki {

using IntMap = std::vector<std::vector<std::int32_t>>;

// The least sum of the numbers entered on a route between two cells of a
// square grid, moving between cells that share a side. Cells are relaxed from
// a first-in first-out queue, one processing step per cell taken off it.
class LeastRouteSum {
  public:
    static constexpr std::int32_t unknownCost = 2147483647;
    static constexpr int defaultStepLimit = 100;

    // The state is made for a grid of `mapLength` cells a side, with the start known.
    LeastRouteSum(int mapLength, Cell start, int stepLimit = defaultStepLimit);

    // Runs the processing steps from the start and answers the least sum at
    // `goal`. Should the step limit ever stop the steps, the sums are finished
    // by cheapest-first search instead, so the answer is never left stale.
    std::int32_t StartCalcAns(const IntMap& map, Cell goal);

    int counter() const { return _counter; }
    std::int32_t CostAt(Cell cell) const { return _dp[cell.y][cell.x]; }

  private:
    void _InitDatas();
    // One processing step on `current`; false when the step limit was reached.
    bool _Process(const IntMap& map, Cell current);
    void _CalcDP(const IntMap& map, Cell current, Cell next);
    // The next cell waiting with its neighbours not yet relaxed, if any.
    std::optional<Cell> _TakeNext();
    void _FinishCheapestFirst(const IntMap& map);

    int _mapLength;
    Cell _start;
    int _stepLimit;
    std::vector<std::vector<std::int32_t>> _dp;
    std::vector<std::vector<bool>> _calcedDp;
    std::deque<Cell> _nextCells;
    int _counter = 0;
};

}  // namespace yuki
