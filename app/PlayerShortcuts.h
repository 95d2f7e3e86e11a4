#pragma once

#include "engine/ui/TapRouter.h"

namespace yuki {

// The desktop keys and the touch flick, each standing for one of the game's buttons, so that they work
// only where that button is shown and can be tapped:
//   Left / Right: turn (TurnLeft, TurnRight); Down or Backspace: zoom out (ZoomOff);
//   Enter or Space: the message window's next button; Esc: opens the settings panel, or closes it.
//   A flick across the 3D view drags the view: towards the left turns right, towards the right turns left.
// F11 (full screen) belongs to the window itself.
void BindPlayerShortcuts(TapRouter& taps);

}  // namespace yuki
