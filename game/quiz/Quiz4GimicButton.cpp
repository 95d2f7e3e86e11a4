/*
 * Shows a clue digit and lets a tap switch between it and the filling symbol; _myNum keeps the
 * digit while it is covered.
 */
#include "game/quiz/Quiz4GimicButton.h"

#include <string>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace yuki {

void Quiz4GimicButton::Awake() {
    _LookUp();
    if (auto* button = gameObject().GetComponent<Button>()) button->AddListener([this] { TapText(); });
}

void Quiz4GimicButton::_LookUp() {
    if (!tmPro) tmPro = gameObject().GetComponentInChildren<Text>(true);
}

void Quiz4GimicButton::SetValue(std::int32_t value) {
    _myNum = value;
    // The value may arrive before Awake has run, so the label is looked up here too.
    _LookUp();
    if (tmPro) tmPro->text = std::to_string(value);
}

void Quiz4GimicButton::TapText() {
    _filling = !_filling;
    _LookUp();
    if (tmPro) tmPro->text = _filling ? fillingSymbol : std::to_string(_myNum);
}

void Quiz4GimicButton::OnCloned(const CloneMap& map) { tmPro = map.Remap(tmPro); }

}  // namespace yuki
