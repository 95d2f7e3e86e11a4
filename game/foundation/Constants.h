#pragma once

#include "engine/core/Math.h"

namespace yuki {

// The game's tuning values, fixed for the whole run.
struct Constants {
    static constexpr int startSceneOfNum = 0;
    static constexpr float fadeTime = 1.0f;
    static constexpr float endingFadeOutTime = 0.5f;
    static constexpr float endingFadeInTime = 3.0f;
    static constexpr float tweenTime = 1.2f;
    // How long the camera buttons stay off after a turn or a zoom.
    static constexpr float waitSecond = tweenTime;
    static constexpr int startTime = 40;
    static constexpr int limitTime = 500;
    static constexpr float minLift = -0.5f;
    static constexpr float tweenTimeForWeatherChange = 2.0f;
    static constexpr float darkModeOnVignetteIntensity = 0.3f;
    static constexpr float darkModeOffVignetteIntensity = 0.15f;
    static constexpr float maxSnowRate = 6000.0f;
    static constexpr int addTimeForLMove = 2;
    static constexpr int addTimeForHMove = 10;
    static constexpr float dialogueDuration = 0.2f;
    static constexpr Color hasFrameColor{0, 1, 1, 1};
    static constexpr float durationWorkingEnd = 1.0f;
};

}  // namespace yuki
