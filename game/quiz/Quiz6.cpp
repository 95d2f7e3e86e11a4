/*
 * Calls the puzzle solved when no button in the list fails its own check, so an empty list passes
 * too.
 */
#include "game/quiz/Quiz6.h"

#include "engine/core/CloneMap.h"
#include "game/quiz/Quiz6Button.h"

namespace yuki {

bool Quiz6::CheckAllAnswers() const {
    for (const Quiz6Button* button : _quiz6Buttons)
        if (!button->CheckAnswer()) return false;
    return true;
}

void Quiz6::OnCloned(const CloneMap& map) {
    for (auto*& button : _quiz6Buttons) button = map.Remap(button);
}

}  // namespace yuki
