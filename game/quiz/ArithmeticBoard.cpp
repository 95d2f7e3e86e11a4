/*
 * Keeps two layers of flags, active and yellow, over a square grid of texts, plus the running
 * value of the tapped cells. An accepted tap feeds its text to the value and then replaces the
 * active layer, which leads the path up and left from the start. The constructor resets all three,
 * and InitQuizState does it again for another attempt.
 */
#include "game/quiz/ArithmeticBoard.h"

#include "engine/core/Log.h"
#include "game/quiz/Grid.h"

namespace yuki {

ArithmeticBoard::ArithmeticBoard(StringMap map, Cell start, Cell goal)
    : _map(std::move(map)), _start(start), _goal(goal) {
    InitQuizState();
}

void ArithmeticBoard::InitQuizState() {
    _InitButtonsActive();
    _InitButtonsColor();
    _value = RunningValue{};
    // The layers are already sized and cleared here, so a start or goal outside the grid leaves a
    // board that ignores taps.
    if (IsOutOfRange(_goal, mapLength()) || IsOutOfRange(_start, mapLength())) return;
    _yellow[_goal.y][_goal.x] = true;
    _active[_start.y][_start.x] = true;
}

ArithmeticBoard::TapResult ArithmeticBoard::Tap(Cell cell) {
    if (IsOutOfRange(cell, mapLength()) || !IsActive(cell)) return TapResult::Ignored;
    const std::string& text = TextAt(cell);
    Log::Info("has" + text);
    // Submitting returns before the active cells change, so the same "=" can be tapped again until
    // a reset.
    if (text == ArithmeticSymbols::equal) return TapResult::Submitted;
    _yellow[cell.y][cell.x] = true;
    CalcCost(text);
    ActivateArroundButton(cell.x, cell.y);
    Log::Info("tapped Cell(" + std::to_string(cell.x) + "," + std::to_string(cell.y) + ")");
    return TapResult::Applied;
}

void ArithmeticBoard::CalcCost(const std::string& cellValue) {
    if (cellValue == ArithmeticSymbols::equal) return;
    _value.Apply(cellValue);
    Log::Info("_currentCost " + std::to_string(_value.totalCost));
}

void ArithmeticBoard::ActivateArroundButton(int x, int y) {
    _InitButtonsActive();
    for (Direction dir : {Direction::Up, Direction::Left}) {
        const Cell next = GetNextPos({x, y}, dir);
        if (!IsOutOfRange(next, mapLength())) _active[next.y][next.x] = true;
    }
}

void ArithmeticBoard::_InitButtonsActive() {
    _active.assign(_map.size(), std::vector<bool>(_map.size(), false));
}

void ArithmeticBoard::_InitButtonsColor() {
    _yellow.assign(_map.size(), std::vector<bool>(_map.size(), false));
}

}  // namespace yuki
