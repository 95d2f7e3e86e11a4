#pragma once

#include <optional>
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace yuki {

// One picture of a picture puzzle: a tinted tile with a large mark on it,
// or its sprite once the renderer has one.
struct QuizPicture {
    std::string name;
    std::string mark;
    Color color = Color::White();
    std::optional<Sprite> sprite;
};

// Puts `picture` into a picture holder: the image and, when there is one, its mark label.
inline void ShowQuizPicture(Image& image, Text* mark, const QuizPicture& picture) {
    image.color = picture.color;
    image.sprite = picture.sprite;
    if (mark) mark->text = picture.sprite ? std::string() : picture.mark;
}

}  // namespace yuki
