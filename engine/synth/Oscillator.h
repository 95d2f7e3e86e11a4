#pragma once

#include <cmath>
#include <numbers>

#include "engine/synth/Wave.h"

namespace yuki::synth {

inline constexpr double twoPi = 2.0 * std::numbers::pi;

// Waveforms of a phase counted in cycles; only the fraction matters.
inline float SineAt(double cycles) { return static_cast<float>(std::sin(twoPi * cycles)); }
inline float TriangleAt(double cycles) {
    const double f = cycles - std::floor(cycles);
    return static_cast<float>(f < 0.5 ? 4.0 * f - 1.0 : 3.0 - 4.0 * f);
}
inline float SquareAt(double cycles) { return cycles - std::floor(cycles) < 0.5 ? 1.0f : -1.0f; }

inline double MidiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// A phase accumulator, for tones whose pitch moves while they sound.
class Oscillator {
  public:
    explicit Oscillator(double hz = 0.0) : _hz(hz) {}
    void SetFrequency(double hz) { _hz = hz; }
    // The sine at the current phase, then one sample's step on.
    float NextSine() {
        const float out = SineAt(_phase);
        advance();
        return out;
    }

  private:
    void advance() {
        _phase += _hz / sampleRate;
        _phase -= std::floor(_phase);
    }
    double _hz;
    double _phase = 0.0;
};

}  // namespace yuki::synth
