#pragma once

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace yuki {

// A 0..1 volume in the mixer's 0..128 steps. Anything outside, NaN included, is held to the range, since
// the mixer reads a negative volume as "just tell me the current one".
inline int MixerVolume(float volume) {
    if (!(volume > 0.0f)) return 0;
    return static_cast<int>(std::lround(std::min(volume, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace yuki
