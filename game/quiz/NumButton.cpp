/*
 * Steps a digit from 0 to 9 and round again on each button tap and writes it to a label, which
 * Awake looks up, unless already set, before showing the first digit and listening for taps.
 */
#include "game/quiz/NumButton.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace yuki {

void NumButton::Awake() {
    if (!numOfText) numOfText = gameObject().GetComponentInChildren<Text>(true);
    _Show();
    if (auto* button = gameObject().GetComponent<Button>()) button->AddListener([this] { TapButton(); });
}

void NumButton::TapButton() {
    _currentNum = _currentNum + 1 > 9 ? 0 : _currentNum + 1;
    _Show();
}

void NumButton::_Show() {
    if (numOfText) numOfText->text = std::to_string(_currentNum);
}

void NumButton::OnCloned(const CloneMap& map) { numOfText = map.Remap(numOfText); }

}  // namespace yuki
