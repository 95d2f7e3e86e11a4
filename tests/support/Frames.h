#pragma once

#include <cmath>

#include "engine/core/World.h"
#include "engine/platform/headless/HeadlessBackend.h"

namespace yuki::test {

// The fixed clock the hosts run the game on, so that the tests see the timings the player sees.
inline constexpr int kFramesPerSecond = 30;
inline constexpr double kFrame = 1.0 / kFramesPerSecond;
static_assert(kFrame == HeadlessBackend::kFrameSeconds);

// The whole frames in `seconds`, rounded.
inline int FramesIn(double seconds) { return static_cast<int>(std::lround(seconds * kFramesPerSecond)); }
// When frame `frame` starts, counting from 0; divided, so that it equals the seconds written as literals.
inline double FrameTime(int frame) { return static_cast<double>(frame) / kFramesPerSecond; }

inline void StepFrames(World& world, int frames) {
    for (int i = 0; i < frames; ++i) world.Step(kFrame);
}

inline void StepSeconds(World& world, double seconds) { StepFrames(world, FramesIn(seconds)); }

}  // namespace yuki::test
