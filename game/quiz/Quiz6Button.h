#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "game/quiz/QuizEnums.h"

namespace yuki {

class Button;
class Text;

// A note of the fish-hook puzzle: each tap shows the next symbol, ♬ back to ♯.
class Quiz6Button : public ComponentOf<Quiz6Button> {
  public:
    // Authored: the symbol this button must show.
    NoteType _answer = NoteType::sharp;
    // In NoteType order.
    const std::array<std::string, 6> _noteType{"♯", "♮", "♭", "♪", "♫", "♬"};
    // The button and its label, found when the button is created.
    Button* _button = nullptr;
    Text* _buttonText = nullptr;

    void TapButton();
    // Gives the answer away: the button shows its right symbol and takes no more taps.
    void Reveal();
    bool CheckAnswer() const { return _currentNum == static_cast<std::int32_t>(_answer); }
    std::int32_t currentNum() const { return _currentNum; }
    bool revealed() const { return _revealed; }

    void OnCloned(const CloneMap& map) override;

  protected:
    void Awake() override;

  private:
    void _Show();

    std::int32_t _currentNum = 0;
    bool _revealed = false;
};

}  // namespace yuki
