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

class GameObject;

// Shows the drawn picture named `pictureName` on a picture holder that carries drawn pictures (QuizArt).
void ShowQuizArt(GameObject& holder, const std::string& pictureName);

// Puts `picture` into a picture holder: the image, its drawing where the holder has drawings and, when
// there is one, its mark label.
inline void ShowQuizPicture(Image& image, Text* mark, const QuizPicture& picture) {
    image.color = picture.color;
    ShowQuizArt(image.gameObject(), picture.name);
    if (mark) mark->text = picture.mark;
}

}  // namespace yuki
