/*
 * Steps a note button through its symbols until Reveal fixes it on the answer. _currentNum indexes
 * _noteType and is also what CheckAnswer compares, so it must stay within 0 to 5.
 */
#include "game/quiz/Quiz6Button.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/quiz/Quiz6.h"

namespace yuki {

void Quiz6Button::Awake() {
    _button = gameObject().GetComponent<Button>();
    if (!_buttonText) _buttonText = gameObject().GetComponentInChildren<Text>(true);
    if (_button) _button->AddListener([this] { TapButton(); });
    _Show();
}

void Quiz6Button::TapButton() {
    // A called tap as well as a touch: a revealed note stays right.
    if (_revealed) return;
    // With six symbols, 4 becomes 5 and 5 goes back to 0.
    _currentNum = _currentNum + 1 > static_cast<std::int32_t>(_noteType.size()) - 1 ? 0 : _currentNum + 1;
    _Show();
}

void Quiz6Button::Reveal() {
    if (_button) _button->interactable = false;
    // Tested before the flag is set below, so a second Reveal leaves revealOfNum as it is.
    if (!_revealed)
        if (Quiz6* quiz = Quiz6::instance()) ++quiz->revealOfNum;
    _revealed = true;
    _currentNum = static_cast<std::int32_t>(_answer);
    _Show();
}

void Quiz6Button::_Show() {
    if (_buttonText) _buttonText->text = _noteType[static_cast<std::size_t>(_currentNum)];
}

void Quiz6Button::OnCloned(const CloneMap& map) {
    _button = map.Remap(_button);
    _buttonText = map.Remap(_buttonText);
}

}  // namespace yuki
