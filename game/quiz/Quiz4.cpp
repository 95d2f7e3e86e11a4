/*
 * Holds the digit code puzzle, generated or loaded, and compares the dials with its code;
 * generating ends with the save action, loading does not call it.
 */
#include "game/quiz/Quiz4.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "game/quiz/Quiz4Button.h"

namespace yuki {

void Quiz4::CreateQuiz4Map() {
    _puzzle = DigitPuzzle::Generate();
    if (_saveAction) _saveAction();
}

bool Quiz4::SetQuiz4Datas(const std::vector<std::int32_t>& answer, DigitMap data,
                          std::vector<std::int32_t> fillingNum) {
    // This check must come first: the copy below writes into an array of four and does not test
    // the length of `answer`.
    if (!DigitPuzzle::IsValid(answer, data, fillingNum)) return false;
    std::copy(answer.begin(), answer.end(), _puzzle.answer.begin());
    _puzzle.quiz4Map = std::move(data);
    _puzzle.fillingNum = std::move(fillingNum);
    return true;
}

bool Quiz4::CheckAllAnswers() const {
    // Too few dials must not make any code right.
    if (buttoms.size() != _puzzle.answer.size()) return false;
    for (std::size_t i = 0; i < buttoms.size(); ++i)
        if (buttoms[i] == nullptr || buttoms[i]->GetSelectedNum() != _puzzle.answer[i]) return false;
    return true;
}

void Quiz4::OnCloned(const CloneMap& map) {
    for (auto*& dial : buttoms) dial = map.Remap(dial);
}

}  // namespace yuki
