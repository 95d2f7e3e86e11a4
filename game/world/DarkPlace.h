#pragma once

#include "engine/core/Component.h"

namespace yuki {

// Placed on a viewpoint of a dark place (the dark cave): while the camera stands there the screen
// is darkened, or lit by the torch once it burns. Set from the world's content.
class DarkPlace : public ComponentOf<DarkPlace> {};

}  // namespace yuki
