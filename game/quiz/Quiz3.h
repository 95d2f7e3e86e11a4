#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "game/quiz/QuizPicture.h"

namespace yuki {

class Quiz3Button;

// How to dig the snow cave: a row of shapes, right when each shows its shape.
class Quiz3 : public ComponentOf<Quiz3>, public SingleInstance<Quiz3> {
  public:
    // Authored: the buttons, and the pictures; picture i stands for Quiz3ImageType value i.
    std::vector<Quiz3Button*> buttons;
    std::vector<QuizPicture> sprites;

    bool CheckAllAnswers() const;
    // The picture for a value, or nullptr when there is none.
    const QuizPicture* GetSprite(int num) const;
    int GetSpritesOfNum() const { return static_cast<int>(sprites.size()); }

    void OnCloned(const CloneMap& map) override;
};

}  // namespace yuki
