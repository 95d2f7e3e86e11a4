#pragma once

#include "game/foundation/SaveSeams.h"

namespace yuki {

// The puzzles' seam to the save data, over the instances of the generated puzzles and the quiz panel.
QuizSeam& QuizSaves();

}  // namespace yuki
