#pragma once

#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace yuki {

// One picture of a picture puzzle: a tinted tile with a large mark on it.
struct QuizPicture {
    std::string name;
    std::string mark;
    Color color = Color::White();
};

// Puts `picture` into a picture holder: the image and, when there is one, its mark label.
inline void ShowQuizPicture(Image& image, Text* mark, const QuizPicture& picture) {
    image.color = picture.color;
    if (mark) mark->text = picture.mark;
}

}  // namespace yuki
