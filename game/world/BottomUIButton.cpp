/*
 * Switches the two groups of bottom buttons, those for moving and those for a zoomed object, one
 * at a time or both together.
 */
#include "game/world/BottomUIButton.h"

namespace yuki {

void BottomUIButton::ToggleToMoveButton() {
    _Show(moveButtons, true);
    _Show(zoomedObjectButtons, false);
}

void BottomUIButton::ToggleToZoomButton() {
    _Show(moveButtons, false);
    _Show(zoomedObjectButtons, true);
}

void BottomUIButton::HideBottomUIButton() {
    _Show(moveButtons, false);
    _Show(zoomedObjectButtons, false);
}

void BottomUIButton::UnHideBottomUIButton() {
    _Show(moveButtons, true);
    _Show(zoomedObjectButtons, true);
}

void BottomUIButton::_Show(GameObject* object, bool shown) {
    // A group that was not set is skipped, and SetActive is called only on a real change.
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

}  // namespace yuki
