#pragma once

#include "engine/core/Math.h"

namespace yuki {

struct RenderFrame;

// One mood of the day: the sun's turn (Euler degrees), its colour and strength, the haze, the air's light,
// the sky overhead and the glow round the sun.
struct DayMood {
    Vec3 sun;
    Color light;
    float intensity;
    Color haze, ambient, zenith;
    float sunGlow;
};

const DayMood& DawnMood();
const DayMood& NightMood();
// A frame in that mood, whatever its world showed: for pictures of a moment other than the one on screen.
void DressFrame(RenderFrame& frame, const DayMood& mood, bool storm);

// Whole-picture moods set at once, over whatever hour the clock had reached: the sun, the light of the
// air, the haze and the sky of the game scene's world.

// A clear morning: a low warm sun, bright snow, no evening darkening.
void ShowDawnLight();
// Night on the mountain: no sun, the air a deep blue, the haze closing in; with `storm` the wind drives
// thick snow through it.
void ShowNightLight(bool storm);
// Any mood, whatever the clock had darkened: the picture undarkened, thick snow or none, and with a
// `fogDensity` above 0 the haze brought that close.
void ShowMoodLight(const DayMood& mood, bool storm, float fogDensity = 0);

}  // namespace yuki
