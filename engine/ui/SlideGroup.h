#pragma once

#include "engine/core/Component.h"

namespace yuki {

// Marks an object whose child buttons a held finger slides over, like the steps of a volume bar: each
// button the finger moves onto, once the press is no tap any more, is clicked as a tap would click it.
class SlideGroup : public ComponentOf<SlideGroup> {};

}  // namespace yuki
