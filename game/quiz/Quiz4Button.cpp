/*
 * Turns a dial on each tap and writes its digit to the label, starting from 0 when Awake runs.
 */
#include "game/quiz/Quiz4Button.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace yuki {

void Quiz4Button::Awake() {
    if (!numOfText) numOfText = gameObject().GetComponentInChildren<Text>(true);
    if (auto* button = gameObject().GetComponent<Button>()) button->AddListener([this] { TapButton(); });
    _Show();
}

void Quiz4Button::TapButton() {
    // Keeps the number within 0 to 9: 8 becomes 9, and 9 becomes 0.
    _currentNum = _currentNum == 9 ? 0 : _currentNum + 1;
    _Show();
}

void Quiz4Button::_Show() {
    if (numOfText) numOfText->text = std::to_string(_currentNum);
}

void Quiz4Button::OnCloned(const CloneMap& map) { numOfText = map.Remap(numOfText); }

}  // namespace yuki
