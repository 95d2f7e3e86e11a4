/*
 * Copies the grid, clues and code line of Quiz4 onto the clue board's cells and texts. OnEnable
 * calls _Fill until one attempt succeeds; later showings leave the board alone, so marks painted
 * by taps stay.
 */
#include "game/quiz/Quiz4Gimic.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "game/quiz/Grid.h"
#include "game/quiz/Quiz4.h"
#include "game/quiz/Quiz4GimicButton.h"

namespace yuki {

void Quiz4Gimic::OnEnable() {
    if (!_filled) _Fill();
}

void Quiz4Gimic::_Fill() {
    const Quiz4* quiz = Quiz4::instance();
    if (!quiz || !IsSquareMap(quiz->GetQuiz4MapData(), DigitPuzzle::quiz4MapLength)) {
        // Shown before start-up loaded or generated quiz 4: try again when shown next.
        Log::Error("Quiz4Gimic: quiz 4 has no puzzle yet");
        return;
    }
    const DigitPuzzle& puzzle = quiz->puzzle();
    _buttonsMap.clear();
    for (GameObject* row : buttonsParent)
        if (row) _buttonsMap.push_back(row->GetComponentsInChildren<Quiz4GimicButton>(true));
    // Both sizes bound the loops, so a board with fewer or more cells than the grid is filled only
    // where the two overlap.
    for (std::size_t i = 0; i < _buttonsMap.size() && i < puzzle.quiz4Map.size(); ++i)
        for (std::size_t j = 0; j < _buttonsMap[i].size() && j < puzzle.quiz4Map[i].size(); ++j)
            _buttonsMap[i][j]->SetValue(puzzle.quiz4Map[i][j]);
    for (std::size_t k = 0; k < hintsText.size() && k < puzzle.fillingNum.size(); ++k)
        if (hintsText[k]) hintsText[k]->text = DigitPuzzle::ClueLine(puzzle.fillingNum[k]);
    // The code line goes right after the clues: with three clue digits it is hintsText[3], and it
    // is left out when the list has no such entry or the entry is null.
    if (hintsText.size() > puzzle.fillingNum.size() && hintsText[puzzle.fillingNum.size()])
        hintsText[puzzle.fillingNum.size()]->text = puzzle.CodeLine();
    _filled = true;
}

void Quiz4Gimic::OnCloned(const CloneMap& map) {
    for (auto*& row : buttonsParent) row = map.Remap(row);
    for (auto*& text : hintsText) text = map.Remap(text);
    for (auto& row : _buttonsMap)
        for (auto*& cell : row) cell = map.Remap(cell);
}

}  // namespace yuki
