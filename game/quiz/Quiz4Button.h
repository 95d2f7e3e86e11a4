#pragma once

#include <cstdint>

#include "engine/core/Component.h"

namespace yuki {

class Text;

// A digit dial of the password: each tap shows the next digit, 9 back to 0.
class Quiz4Button : public ComponentOf<Quiz4Button> {
  public:
    // The label among the dial's children, found when the dial is created.
    Text* numOfText = nullptr;

    void TapButton();
    std::int32_t GetSelectedNum() const { return _currentNum; }

    void OnCloned(const CloneMap& map) override;

  protected:
    void Awake() override;

  private:
    void _Show();

    std::int32_t _currentNum = 0;
};

}  // namespace yuki
