#include "game/quiz/Quiz2.h"

#include "engine/core/Log.h"
#include "game/quiz/Grid.h"

namespace yuki {

void Quiz2::CreateQuiz() {
    _quizMap = GenerateArithmeticMap(mapLength, maxNum, _startCell);
    _CreateMapObject();
    _answerCells = CreateArithmeticRoot(_quizMap, _startCell, stepLimit);
    _answerCost = CalcArithmeticAnswer(_quizMap, _answerCells);
    InitQuizState();
    if (_saveAction) _saveAction();
}

bool Quiz2::SetQuiz2Data(StringMap quizMapData, CellQueue answerCellsData, std::int32_t answerCostData) {
    if (!IsSquareMap(quizMapData, mapLength) || !IsPathInside(answerCellsData, mapLength)) return false;
    _quizMap = std::move(quizMapData);
    _answerCells = std::move(answerCellsData);
    _answerCost = answerCostData;
    _CreateMapObject();
    return true;
}

std::string Quiz2::GetAnswerString() const { return ArithmeticAnswerString(_quizMap, _answerCells); }

void Quiz2::InitQuizState() { _board.InitQuizState(); }

bool Quiz2::CheckAnswer() const {
    Log::Info("答え：" + std::to_string(_answerCost) + "\u3000\u3000選んだ結果" + std::to_string(totalCost()));
    const bool right = totalCost() == _answerCost;
    Log::Info(right ? "正解" : "不正解");
    return right;
}

void Quiz2::CalcCost(const std::string& cellValue) { _board.CalcCost(cellValue); }

void Quiz2::ActivateArroundButton(int x, int y) { _board.ActivateArroundButton(x, y); }

void Quiz2::TapCell(Cell cell) {
    if (_board.Tap(cell) == ArithmeticBoard::TapResult::Submitted && _submitAction) _submitAction();
}

void Quiz2::_CreateMapObject() { _board = ArithmeticBoard(_quizMap, _startCell, _goalCell); }

}  // namespace yuki
