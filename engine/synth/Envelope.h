#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace yuki::synth {

// Amplitude shapes over time in seconds. Zero before they start, so they can be evaluated on any t.

// A linear rise over `attack`, then an exponential fall with time constant `decay`.
inline float AttackDecay(double t, double attack, double decay) {
    if (t < 0.0) return 0.0f;
    if (t < attack) return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / decay));
}

// Raised-cosine ramp from 0 at `start` to 1 at `start + length`; no corners, so no clicks.
inline float SmoothStep(double t, double start, double length) {
    const double x = std::clamp((t - start) / length, 0.0, 1.0);
    return static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
}

// Open between `start` and `end`, with smooth fades of `fade` seconds inside those bounds.
inline float Gate(double t, double start, double end, double fade) {
    return SmoothStep(t, start, fade) * (1.0f - SmoothStep(t, end - fade, fade));
}

}  // namespace yuki::synth
