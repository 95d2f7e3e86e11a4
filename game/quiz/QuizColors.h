#pragma once

#include "engine/core/Math.h"

namespace yuki {

// The yellow of selected and fixed cells, the engine's usual named yellow.
inline constexpr Color quizYellow{1.0f, 0.92f, 0.016f, 1.0f};

}  // namespace yuki
