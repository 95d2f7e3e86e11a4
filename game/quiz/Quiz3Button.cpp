#include "game/quiz/Quiz3Button.h"

#include "engine/core/CloneMap.h"
#include "game/quiz/Quiz3.h"

namespace yuki {

void Quiz3Button::TapButton() {
    const Quiz3* quiz = Quiz3::instance();
    if (!quiz) return;
    // The count is read at every tap, so the pictures may change while the game runs.
    selectedImageNum = selectedImageNum + 1 > quiz->GetSpritesOfNum() - 1 ? 0 : selectedImageNum + 1;
    if (const QuizPicture* picture = quiz->GetSprite(selectedImageNum); picture && image)
        ShowQuizPicture(*image, mark, *picture);
}

void Quiz3Button::OnCloned(const CloneMap& map) {
    image = map.Remap(image);
    mark = map.Remap(mark);
}

}  // namespace yuki
