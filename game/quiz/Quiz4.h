#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "game/quiz/DigitPuzzle.h"

namespace yuki {

class Quiz4Button;

// The phone password: four digit dials on the quiz panel; the clue board in
// the world (Quiz4Gimic) shows how to find the last digit.
class Quiz4 : public ComponentOf<Quiz4>, public SingleInstance<Quiz4> {
  public:
    using SaveAction = std::function<void()>;

    // The four dials, in code order (authored).
    std::vector<Quiz4Button*> buttoms;

    // Generates code, clue digits and grid, and saves.
    void CreateQuiz4Map();
    // Takes a saved code, grid and clue digits unchanged. False, with nothing
    // changed, when their shapes are wrong or a number is not a digit.
    bool SetQuiz4Datas(const std::vector<std::int32_t>& answer, DigitMap data,
                       std::vector<std::int32_t> fillingNum);
    const std::array<std::int32_t, 4>& GetQuiz4Answer() const { return _puzzle.answer; }
    const DigitMap& GetQuiz4MapData() const { return _puzzle.quiz4Map; }
    const std::vector<std::int32_t>& GetFillingNumbers() const { return _puzzle.fillingNum; }
    std::string GetQuiz4AnswerString() const { return _puzzle.AnswerString(); }
    const DigitPuzzle& puzzle() const { return _puzzle; }

    // True when each of the four dials shows its digit of the code.
    bool CheckAllAnswers() const;

    // How a generated puzzle reaches the save store; CreateQuiz4Map calls it last.
    void SetSaveAction(SaveAction action) { _saveAction = std::move(action); }

    void OnCloned(const CloneMap& map) override;

  private:
    DigitPuzzle _puzzle;
    SaveAction _saveAction;
};

}  // namespace yuki
