/*
 * Advances the shared game clock by one frame, or zeroes it.
 */
#include "engine/core/Time.h"

namespace yuki {

void Time::Advance(double seconds) {
    _deltaTime = seconds;
    _time += seconds;
    ++_frameCount;
}

void Time::Reset() {
    _time = 0;
    _deltaTime = 0;
    _frameCount = 0;
}

}  // namespace yuki
