#pragma once

namespace yuki {

// Whole-picture moods set at once, over whatever hour the clock had reached: the sun, the light of the
// air, the haze and the sky of the game scene's world.

// A clear morning: a low warm sun, bright snow, no evening darkening.
void ShowDawnLight();
// Night on the mountain: no sun, the air a deep blue, the haze closing in; with `storm` the wind drives
// thick snow through it.
void ShowNightLight(bool storm);

}  // namespace yuki
