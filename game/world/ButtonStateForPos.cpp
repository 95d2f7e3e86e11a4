/*
 * Turns the viewpoint's "off" flags into offers, in the order left, right, zoom, for the field
 * buttons.
 */
#include "game/world/ButtonStateForPos.h"

#include "game/foundation/ManagerCalls.h"

namespace yuki {

void ButtonStateForPos::ChangeButtonState() {
    if (FieldButtonCalls* buttons = FieldButtonCalls::instance())
        buttons->OfferViewpointButtons(!turnLeftButtonOff, !turnRightButtonOff, !turnZoomButtonOff);
}

}  // namespace yuki
