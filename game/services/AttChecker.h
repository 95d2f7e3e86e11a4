#pragma once

#include "engine/core/Component.h"

namespace yuki {

// Kept for the tracking-permission prompt of platforms that need one; nothing to ask here.
class AttChecker : public ComponentOf<AttChecker> {};

}  // namespace yuki
