/*
 * Runs a sign-and-number route puzzle on a grid, keeping the tap rules in an ArithmeticBoard and
 * using the Quiz2Button grid as a display of it. A puzzle is either generated or taken from saved
 * data, and both ways build the board first and then write the target value on the goal button.
 * Each tap goes to the board, whose state is then painted back onto the buttons. The attempt is
 * judged by comparing the board's running total with the stored answer.
 */
#include "game/quiz/Quiz2.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/foundation/Texts.h"
#include "game/quiz/Grid.h"
#include "game/quiz/Quiz2Button.h"
#include "game/quiz/QuizColors.h"

namespace yuki {

namespace {}  // namespace

void Quiz2::CreateQuiz() {
    _quizMap = GenerateArithmeticMap(mapLength, maxNum, _startCell);
    _CreateMapObject();
    _answerCells = CreateArithmeticRoot(_quizMap, _startCell, stepLimit);
    // The path is read from a "+" start, so cells "10", "+", "5" give 15.
    _answerCost = CalcArithmeticAnswer(_quizMap, _answerCells);
    // Needs both the buttons and the answer, so it follows them.
    _ShowTarget();
    InitQuizState();
    // Saving comes last, when grid, path and answer belong together.
    if (_saveAction) _saveAction();
}

bool Quiz2::SetQuiz2Data(StringMap quizMapData, CellQueue answerCellsData, std::int32_t answerCostData) {
    // Both checks come before the first move, so a refusal leaves the current puzzle as it was.
    if (!IsSquareMap(quizMapData, mapLength) || !IsPathInside(answerCellsData, mapLength)) return false;
    _quizMap = std::move(quizMapData);
    _answerCells = std::move(answerCellsData);
    // The saved answer is taken as given, not recomputed from the path.
    _answerCost = answerCostData;
    _CreateMapObject();
    _ShowTarget();
    return true;
}

std::string Quiz2::GetAnswerString() const { return ArithmeticAnswerString(_quizMap, _answerCells); }

void Quiz2::InitQuizState() {
    _board.InitQuizState();
    _ShowBoard();
}

bool Quiz2::CheckAnswer() const {
    Log::Info("答え：" + std::to_string(_answerCost) + "\u3000\u3000選んだ結果" +
              std::to_string(totalCost()));
    // Only the value counts: a route other than the stored one is right if its total is equal.
    const bool right = totalCost() == _answerCost;
    Log::Info(right ? "正解" : "不正解");
    return right;
}

void Quiz2::CalcCost(const std::string& cellValue) { _board.CalcCost(cellValue); }

void Quiz2::ActivateArroundButton(int x, int y) {
    _board.ActivateArroundButton(x, y);
    _ShowBoard();
}

void Quiz2::TapCell(Cell cell) {
    const auto result = _board.Tap(cell);
    // Repainted before the submit action runs, so that action finds the buttons matching the tap.
    _ShowBoard();
    if (result == ArithmeticBoard::TapResult::Submitted && _submitAction) _submitAction();
}

void Quiz2::_CreateMapObject() {
    // A board built again replaces the old one.
    for (const auto& row : _buttonMap)
        for (Quiz2Button* old : row) {
            old->gameObject().SetActive(false);
            Destroy(old->gameObject());
        }
    // InitQuizState below paints whatever this map holds, so the destroyed buttons must be gone
    // from it.
    _buttonMap.clear();
    _board = ArithmeticBoard(_quizMap, _startCell, _goalCell);
    // Without a usable template or parent the button map stays empty, while the board still works.
    if (buttonTemplate && parentTransform && buttonTemplate->GetComponent<Quiz2Button>()) {
        for (int y = 0; y < static_cast<int>(_quizMap.size()); ++y) {
            std::vector<Quiz2Button*> row;
            for (int x = 0; x < static_cast<int>(_quizMap.size()); ++x) {
                GameObject& object = Instantiate(*buttonTemplate, &parentTransform->gameObject());
                auto* cell = object.GetComponent<Quiz2Button>();
                cell->SetQuiz(this);
                cell->SetPosition(x, y);
                cell->SetValue(_quizMap[y][x]);
                const Cell at{x, y};
                cell->SetCaption(at == _startCell  ? TextOf("quiz.routeStart")
                                 : at == _goalCell ? TextOf("quiz.routeGoal")
                                                   : std::string());
                row.push_back(cell);
            }
            _buttonMap.push_back(std::move(row));
        }
    }
    InitQuizState();
}

void Quiz2::_ShowTarget() {
    // Changes the button's label only; the grid text at the goal stays.
    if (Quiz2Button* goal = _ButtonAt(_goalCell)) goal->SetValue(std::to_string(_answerCost));
}

void Quiz2::_ShowBoard() {
    for (int y = 0; y < static_cast<int>(_buttonMap.size()); ++y)
        for (int x = 0; x < static_cast<int>(_buttonMap[y].size()); ++x) {
            const Cell at{x, y};
            // The walk's cells turn yellow as the goal is; the goal's caption tells it apart.
            _buttonMap[y][x]->ChangeButtonColor(at == _goalCell || _board.IsYellow(at));
            _buttonMap[y][x]->ChangeButtonActive(_board.IsActive({x, y}));
        }
}

Quiz2Button* Quiz2::_ButtonAt(Cell cell) const {
    if (cell.y < 0 || cell.y >= static_cast<int>(_buttonMap.size())) return nullptr;
    const auto& row = _buttonMap[cell.y];
    return cell.x >= 0 && cell.x < static_cast<int>(row.size()) ? row[cell.x] : nullptr;
}

void Quiz2::OnCloned(const CloneMap& map) {
    buttonTemplate = map.Remap(buttonTemplate);
    // Remapped through its game object, hence the null check first.
    if (parentTransform) parentTransform = &map.Remap(&parentTransform->gameObject())->transform();
    for (auto& row : _buttonMap)
        for (auto*& cell : row) cell = map.Remap(cell);
}

}  // namespace yuki
