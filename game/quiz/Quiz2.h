#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "game/foundation/Records.h"
#include "game/quiz/ArithmeticBoard.h"
#include "game/quiz/ArithmeticRoute.h"

namespace yuki {

class GameObject;
class Quiz2Button;
class Transform;

// The river-crossing puzzle: numbers and signs alternate on a 5 x 5 grid;
// the player taps a path up and left from "10" and submits it on an "="
// cell beside the goal, which shows the target.
class Quiz2 : public ComponentOf<Quiz2>, public SingleInstance<Quiz2> {
  public:
    using SaveAction = std::function<void()>;
    using SubmitAction = std::function<void()>;

    static constexpr int mapLength = 5;
    static constexpr int maxNum = 10;
    static constexpr int stepLimit = 100;

    // The template of one cell (a Quiz2Button with its image, button and label).
    GameObject* buttonTemplate = nullptr;
    // The container that lays the cells out five to a row, row 0 at the top.
    Transform* parentTransform = nullptr;

    // Generates grid, path and target, builds the board, resets it and saves.
    void CreateQuiz();
    // Takes a saved grid, path and target unchanged and builds the board.
    // False, with nothing changed, when the grid is not 5 x 5 texts or the
    // path leaves it.
    bool SetQuiz2Data(StringMap quizMapData, CellQueue answerCellsData, std::int32_t answerCostData);
    const StringMap& GetQuiz2Map() const { return _quizMap; }
    const CellQueue& GetAnswerCells() const { return _answerCells; }
    std::int32_t GetAnswerCost() const { return _answerCost; }
    // The generated path as the hint shows it, such as 10+3−5+7.
    std::string GetAnswerString() const;

    void InitQuizState();
    bool CheckAnswer() const;
    void CalcCost(const std::string& cellValue);
    void ActivateArroundButton(int x, int y);
    // A tap on the cell at `cell`; an "=" cell runs the submit action.
    void TapCell(Cell cell);

    const ArithmeticBoard& board() const { return _board; }
    // The cell buttons, _buttonMap[y][x].
    const std::vector<std::vector<Quiz2Button*>>& buttonMap() const { return _buttonMap; }
    std::int32_t totalCost() const { return _board.value().totalCost; }
    Cell startCell() const { return _startCell; }
    Cell goalCell() const { return _goalCell; }

    // How a generated puzzle reaches the save store; CreateQuiz calls it last.
    void SetSaveAction(SaveAction action) { _saveAction = std::move(action); }
    // What an "=" tap runs: the outcome of quiz 2.
    void SetSubmitAction(SubmitAction action) { _submitAction = std::move(action); }

    void OnCloned(const CloneMap& map) override;

  private:
    void _CreateMapObject();
    void _ShowTarget();
    // The buttons show the board: their colours and which take taps.
    void _ShowBoard();
    Quiz2Button* _ButtonAt(Cell cell) const;

    StringMap _quizMap;
    CellQueue _answerCells;
    ArithmeticBoard _board;
    std::vector<std::vector<Quiz2Button*>> _buttonMap;
    Cell _startCell{4, 4};
    Cell _goalCell{0, 0};
    std::int32_t _answerCost = 0;
    SaveAction _saveAction;
    SubmitAction _submitAction;
};

}  // namespace yuki
