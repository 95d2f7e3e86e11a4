#include "engine/synth/Svf.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/synth/Wave.h"

namespace yuki::synth {

void Svf::Tune(double cutoffHz, double q) {
    // Kept below Nyquist and away from zero, where tan() would blow up or the filter would freeze.
    const double hz = std::clamp(cutoffHz, 5.0, sampleRate * 0.45);
    const double g = std::tan(std::numbers::pi * hz / sampleRate);
    _k = 1.0 / std::max(q, 0.05);
    _a1 = 1.0 / (1.0 + g * (g + _k));
    _a2 = g * _a1;
    _a3 = g * _a2;
}

Svf::Outputs Svf::Process(float x) {
    const double v3 = x - _ic2;
    const double v1 = _a1 * _ic1 + _a2 * v3;
    const double v2 = _ic2 + _a2 * _ic1 + _a3 * v3;
    _ic1 = 2.0 * v1 - _ic1;
    _ic2 = 2.0 * v2 - _ic2;
    return {static_cast<float>(v2), static_cast<float>(_k * v1), static_cast<float>(x - _k * v1 - v2)};
}

}  // namespace yuki::synth
