#include "game/quiz/Quiz4Button.h"

namespace yuki {

void Quiz4Button::TapButton() { _currentNum = _currentNum == 9 ? 0 : _currentNum + 1; }

}  // namespace yuki
