#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "game/quiz/QuizEnums.h"

namespace yuki {

class Image;
class Text;

// A shape of the snow-cave puzzle: each tap shows the next picture of Quiz3, the last back to the first.
class Quiz3Button : public ComponentOf<Quiz3Button> {
  public:
    // Authored: the shape this button must show, and its picture holder (image and mark).
    Quiz3ImageType correctImageType = Quiz3ImageType::Circle;
    Image* image = nullptr;
    Text* mark = nullptr;
    std::int32_t selectedImageNum = 0;

    void TapButton();
    bool CheckAnswer() const { return selectedImageNum == static_cast<std::int32_t>(correctImageType); }

    void OnCloned(const CloneMap& map) override;
};

}  // namespace yuki
