#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"

namespace yuki {

class GameObject;
class NumButton;

// The digit dials in the snow: right when every dial shows its digit. The
// dials are shown in a new order each time the game scene starts.
class Quiz0 : public ComponentOf<Quiz0>, public SingleInstance<Quiz0> {
  public:
    // Authored: the dials that are checked, and the objects whose display order is shuffled.
    std::vector<NumButton*> numButtons;
    std::vector<GameObject*> _transeforms;

    bool CheckAllAnswer() const;

    void OnCloned(const CloneMap& map) override;

  protected:
    void Awake() override { _ShuffleDisplayOrder(); }

  private:
    // Only the order they are shown in changes, never which dial is checked against which digit.
    void _ShuffleDisplayOrder();
};

}  // namespace yuki
