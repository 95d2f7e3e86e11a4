/*
 * Compares the hill buttons with their answers and hands out hill pictures by number.
 */
#include "game/quiz/Quiz5.h"

#include "engine/core/CloneMap.h"
#include "game/quiz/Quiz5Button.h"

namespace yuki {

bool Quiz5::CheckAllAnswers() const {
    for (const Quiz5Button* button : _buttons)
        if (!button->CheckAnswer()) return false;
    return true;
}

const QuizPicture* Quiz5::GetImage(int num) const {
    // The range check guards the index: with 3 pictures, 2 is the last valid number.
    return num >= 0 && num < GetHillTypeOfNum() ? &_hillImages[static_cast<std::size_t>(num)] : nullptr;
}

void Quiz5::OnCloned(const CloneMap& map) {
    for (auto*& button : _buttons) button = map.Remap(button);
}

}  // namespace yuki
