#pragma once

namespace yuki {

// The easing curves the game uses. Each maps progress t in [0, 1] to a value
// that starts at 0 and ends at exactly 1; out-elastic and out-bounce
// overshoot or bounce on the way.
enum class Ease { Linear, InQuad, OutQuad, OutElastic, OutBounce };

// The default of every tween.
constexpr Ease kDefaultEase = Ease::OutQuad;

// Out-elastic's constants, as fractions of the tween's length: a period of
// 0.3 with amplitude 1 (Penner's classic values), so the overshoot is at most
// about a tenth and the wobble has settled well before the end.
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticAmplitude = 1.0f;

float EaseAt(Ease ease, float t);

}  // namespace yuki
