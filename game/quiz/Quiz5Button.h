#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "game/quiz/QuizEnums.h"

namespace yuki {

class Button;
class Image;
class Text;

// A hill of the bivouac-sack puzzle: each tap shows the next hill picture of Quiz5, the last back to the
// first.
class Quiz5Button : public ComponentOf<Quiz5Button> {
  public:
    // Authored: the hill this button must show, and its picture holder (image and mark).
    HillType _answer = HillType::High;
    Image* _buttonImage = nullptr;
    Text* _buttonMark = nullptr;
    // Found when the button is created.
    Button* _button = nullptr;

    void TapButton();
    bool CheckAnswer() const { return _currentNum == static_cast<std::int32_t>(_answer); }
    std::int32_t currentNum() const { return _currentNum; }

    void OnCloned(const CloneMap& map) override;

  protected:
    void Awake() override;
    void OnEnable() override;

  private:
    void _Show() const;

    std::int32_t _currentNum = 0;
    bool _shown = false;
};

}  // namespace yuki
