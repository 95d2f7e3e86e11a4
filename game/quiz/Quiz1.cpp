#include "game/quiz/Quiz1.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/quiz/Grid.h"
#include "game/quiz/RouteMap.h"

namespace yuki {

void Quiz1::CreateQuiz() {
    _map = GenerateRouteMap(mapLength, maxNum, _startCell, _goalCell);
    // A fresh calculation each time, so a second grid never starts from the first one's sums.
    LeastRouteSum calculation(mapLength, _startCell);
    _answerCost = calculation.StartCalcAns(_map, _goalCell);
    if (_saveAction) _saveAction();
}

bool Quiz1::SetQuiz1MapData(IntMap mapData, std::int32_t answerCost) {
    if (!IsValidMapData(mapData)) return false;
    _map = std::move(mapData);
    _answerCost = answerCost;
    return true;
}

void Quiz1::ChangeCost(std::int32_t costOfNum) {
    _totalCost += costOfNum;
    Log::Info("totalcost:" + std::to_string(_totalCost));
}

bool Quiz1::CheckAnswer() const {
    const bool right = _totalCost == _answerCost;
    Log::Info(right ? "正解" : "不正解");
    return right;
}

bool Quiz1::IsValidMapData(const IntMap& mapData) {
    return IsSquareMap(mapData, mapLength) && std::all_of(mapData.begin(), mapData.end(), [](const auto& row) {
               return std::all_of(row.begin(), row.end(), [](std::int32_t v) { return v >= 0 && v < maxNum; });
           });
}

}  // namespace yuki
