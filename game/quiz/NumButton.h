#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace yuki {

class Text;

// A digit dial of quiz 0: each tap shows the next digit, 9 back to 0.
class NumButton : public ComponentOf<NumButton> {
  public:
    // Authored: the digit this dial must show.
    std::int32_t answerOfNum = 0;
    // The label among the dial's children, found when the dial is created.
    Text* numOfText = nullptr;

    void TapButton();
    bool CheckAnswer() const { return _currentNum == answerOfNum; }
    std::int32_t currentNum() const { return _currentNum; }

    void OnCloned(const CloneMap& map) override;

  protected:
    void Awake() override;

  private:
    void _Show();

    std::int32_t _currentNum = 0;
};

}  // namespace yuki
