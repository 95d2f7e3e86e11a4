#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace yuki {

class GameObject;
class Quiz4GimicButton;
class Text;

// The clue board found in the world: a 5 x 5 grid of digits, three clue
// lines and the code with its last digit missing. It fills itself from the
// loaded or generated quiz 4 the first time it is shown.
class Quiz4Gimic : public ComponentOf<Quiz4Gimic> {
  public:
    // The five row containers, top row first; each holds its five cells left to right.
    std::vector<GameObject*> buttonsParent;
    // Three clue lines, then the code line.
    std::vector<Text*> hintsText;

    const std::vector<std::vector<Quiz4GimicButton*>>& buttonsMap() const { return _buttonsMap; }
    bool filled() const { return _filled; }

    void OnCloned(const CloneMap& map) override;

  protected:
    void OnEnable() override;

  private:
    void _Fill();

    std::vector<std::vector<Quiz4GimicButton*>> _buttonsMap;
    bool _filled = false;
};

}  // namespace yuki
