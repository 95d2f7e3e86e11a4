#pragma once

#include <string>
#include <vector>

#include "game/foundation/Records.h"
#include "game/quiz/ArithmeticRoute.h"

namespace yuki {

// What the river-crossing grid shows and accepts: which cells take a tap,
// which are yellow, and the value of the path tapped so far. The board
// buttons only mirror it.
class ArithmeticBoard {
  public:
    enum class TapResult { Ignored, Applied, Submitted };

    ArithmeticBoard() = default;
    ArithmeticBoard(StringMap map, Cell start, Cell goal);

    // A new attempt: only the start takes taps, all white but the yellow goal, value 0 from "+".
    void InitQuizState();
    // A tap on an "=" cell submits; any other tapped cell turns yellow, counts
    // and hands the next tap to the cells above and to the left. A cell that
    // takes no tap ignores it.
    TapResult Tap(Cell cell);
    void CalcCost(const std::string& cellValue);
    // After a tap on (x, y), only the cells above and to the left take taps.
    void ActivateArroundButton(int x, int y);

    const std::string& TextAt(Cell cell) const { return _map[cell.y][cell.x]; }
    bool IsActive(Cell cell) const { return _active[cell.y][cell.x]; }
    bool IsYellow(Cell cell) const { return _yellow[cell.y][cell.x]; }
    const RunningValue& value() const { return _value; }
    int mapLength() const { return static_cast<int>(_map.size()); }

  private:
    void _InitButtonsActive();
    void _InitButtonsColor();

    StringMap _map;
    Cell _start;
    Cell _goal;
    std::vector<std::vector<bool>> _active;
    std::vector<std::vector<bool>> _yellow;
    RunningValue _value;
};

}  // namespace yuki
