/*
 * Holds the number grid, its least route sum and the total of the selected cells, and builds one
 * button object per cell. A puzzle comes either from CreateQuiz or from saved data, and both end
 * in _CreateMapObject, which starts the total again at 0. The buttons then report each selection
 * through ChangeCost, and CheckAnswer compares the two sums.
 */
#include "game/quiz/Quiz1.h"

#include <algorithm>
#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/quiz/Grid.h"
#include "game/quiz/Quiz1Button.h"
#include "game/quiz/RouteMap.h"

namespace yuki {

void Quiz1::CreateQuiz() {
    _map = GenerateRouteMap(mapLength, maxNum, _startCell, _goalCell);
    // A fresh calculation each time, so a second grid never starts from the first one's sums.
    LeastRouteSum calculation(mapLength, _startCell);
    _answerCost = calculation.StartCalcAns(_map, _goalCell);
    _CreateMapObject(_map);
    // Called once the grid and answer are both set, so the action can read them through the
    // getters.
    if (_saveAction) _saveAction();
}

bool Quiz1::SetQuiz1MapData(IntMap mapData, std::int32_t answerCost) {
    // Checked before anything is assigned, so a refused grid leaves the current puzzle and board
    // as they were.
    if (!IsValidMapData(mapData)) return false;
    _map = std::move(mapData);
    _answerCost = answerCost;
    _CreateMapObject(_map);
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

void Quiz1::_CreateMapObject(const IntMap& createMap) {
    // A board built again replaces the old one, and its selections with it.
    for (Quiz1Button* old : _buttons) {
        old->gameObject().SetActive(false);
        Destroy(old->gameObject());
    }
    _buttons.clear();
    _totalCost = 0;
    // Without a usable template or container the board stays empty, though the grid and answer are
    // kept. Testing the template here lets the loop use each copy's Quiz1Button without a null
    // check.
    if (!buttonTemplate || !parentTransform || !buttonTemplate->GetComponent<Quiz1Button>()) return;
    for (int y = 0; y < static_cast<int>(createMap.size()); ++y)
        for (int x = 0; x < static_cast<int>(createMap[y].size()); ++x) {
            GameObject& object = Instantiate(*buttonTemplate, &parentTransform->gameObject());
            auto* cell = object.GetComponent<Quiz1Button>();
            cell->SetQuiz(this);
            cell->SetPosition(x, y);
            cell->SetNum(createMap[y][x]);
            // The marks come after SetNum because they replace its label and set the cell's number
            // to 0.
            if (Cell{x, y} == _startCell) cell->SetAsStart();
            if (Cell{x, y} == _goalCell) cell->SetAsGoal();
            _buttons.push_back(cell);
        }
}

void Quiz1::OnCloned(const CloneMap& map) {
    buttonTemplate = map.Remap(buttonTemplate);
    // The transform is remapped through its game object, which needs the null test first.
    if (parentTransform) parentTransform = &map.Remap(&parentTransform->gameObject())->transform();
    for (auto*& cell : _buttons) cell = map.Remap(cell);
}

bool Quiz1::IsValidMapData(const IntMap& mapData) {
    return IsSquareMap(mapData, mapLength) &&
           std::all_of(mapData.begin(), mapData.end(), [](const auto& row) {
               // The upper bound is exclusive: 29 passes and 30 does not.
               return std::all_of(row.begin(), row.end(),
                                  [](std::int32_t v) { return v >= 0 && v < maxNum; });
           });
}

}  // namespace yuki
