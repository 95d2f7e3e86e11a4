#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "game/quiz/QuizPicture.h"

namespace yuki {

class Quiz5Button;

// Where the bivouac sack is buried: a row of hills, right when each shows its hill.
class Quiz5 : public ComponentOf<Quiz5>, public SingleInstance<Quiz5> {
  public:
    // Authored: the hill pictures (picture i stands for HillType value i) and the buttons.
    std::vector<QuizPicture> _hillImages;
    std::vector<Quiz5Button*> _buttons;

    bool CheckAllAnswers() const;
    // The picture for a value, or nullptr when there is none.
    const QuizPicture* GetImage(int num) const;
    int GetHillTypeOfNum() const { return static_cast<int>(_hillImages.size()); }

    void OnCloned(const CloneMap& map) override;
};

}  // namespace yuki
