#pragma once

#include "engine/core/GameObject.h"
#include "game/title/OmakeMode.h"
#include "game/title/OmakeNotes.h"

namespace yuki {

// Lays bonus mode out on its canvas: a clear cover that keeps taps off the world, the heading at the
// top, the notes panel with its pages and the bottom buttons. Stable tap names: ui/OmakePreviousButton,
// ui/OmakeNextButton, ui/OmakeNotesCloseButton, ui/OmakeNotesButton, ui/OmakeTitleButton.
OmakeMode& BuildOmakeMode(GameObject& omakeCanvas, const OmakeNotes& notes);

}  // namespace yuki
