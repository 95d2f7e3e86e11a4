/*
 * Shows all three camera buttons and then hides those flagged off, so nothing hidden for an
 * earlier position carries over; without a BottomUIButton it does nothing.
 */
#include "game/world/ButtonStateForPos.h"

#include "game/world/BottomUIButton.h"

namespace yuki {

void ButtonStateForPos::ChangeButtonState() {
    BottomUIButton* buttons = BottomUIButton::instance();
    if (!buttons) return;
    buttons->UnHideTurnLeftButton();
    buttons->UnHideTurnRightButton();
    buttons->UnHideZoomOffButton();
    if (turnLeftButtonOff) buttons->HideTurnLeftButton();
    if (turnRightButtonOff) buttons->HideTurnRightButton();
    if (turnZoomButtonOff) buttons->HideZoomOffButton();
}

}  // namespace yuki
