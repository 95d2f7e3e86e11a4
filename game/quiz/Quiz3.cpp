/*
 * Judges the row of picture buttons and hands out pictures by number.
 */
#include "game/quiz/Quiz3.h"

#include "engine/core/CloneMap.h"
#include "game/quiz/Quiz3Button.h"

namespace yuki {

bool Quiz3::CheckAllAnswers() const {
    for (const Quiz3Button* button : buttons)
        if (!button->CheckAnswer()) return false;
    return true;
}

const QuizPicture* Quiz3::GetSprite(int num) const {
    // The range check guards the index: with 4 pictures, 3 is the last number that gives one.
    return num >= 0 && num < GetSpritesOfNum() ? &sprites[static_cast<std::size_t>(num)] : nullptr;
}

void Quiz3::OnCloned(const CloneMap& map) {
    for (auto*& button : buttons) button = map.Remap(button);
}

}  // namespace yuki
