/*
 * Computes the easing curves from progress alone; EaseAt picks one and returns exactly 1 from t =
 * 1 on, whatever the curve's rounding.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/core/Math.h"

namespace yuki {
namespace {

float OutElastic(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    // With amplitude 1 the phase shift is a quarter period, so the curve leaves 0 at t = 0.
    constexpr float shift = kElasticPeriod / 4;
    return kElasticAmplitude * std::pow(2.0f, -10 * t) * std::sin((t - shift) * 2 * kPi / kElasticPeriod) + 1;
}

// Four parabolas that meet at 1, each later one shifted to its own lowest point. For t = 0.5 the
// second applies: t becomes about -0.045, giving 0.0156 + 0.75 = 0.7656.
float OutBounce(float t) {
    constexpr float k = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

}  // namespace

// Only the upper end is held for every curve; Linear returns a negative t unchanged.
float EaseAt(Ease ease, float t) {
    if (t >= 1) return 1;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::OutElastic:
            return OutElastic(t);
        case Ease::OutBounce:
            return OutBounce(t);
    }
    return t;
}

}  // namespace yuki
