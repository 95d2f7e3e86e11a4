#pragma once

#include "game/session/GameContent.h"

namespace yuki {

// The game's content from the current asset folder, with the phrase table the build wrote beside it put
// to use, and the texts the game reads on first use read now, so that a fault in any of them stops
// start-up rather than the scene that first needs it. Throws ContentError.
GameContent LoadShippedContent();

}  // namespace yuki
