#pragma once

#include <cmath>

#include "engine/synth/Oscillator.h"

namespace yuki::synth {

// The gentlest filter: a 6 dB/octave low pass; its complement is the matching high pass.
class OnePole {
  public:
    explicit OnePole(double cutoffHz) { SetCutoff(cutoffHz); }
    void SetCutoff(double cutoffHz) { _a = 1.0 - std::exp(-twoPi * cutoffHz / sampleRate); }
    float LowPass(float x) {
        _y += _a * (x - _y);
        return static_cast<float>(_y);
    }
    float HighPass(float x) { return x - LowPass(x); }

  private:
    double _a = 0.0;
    double _y = 0.0;
};

}  // namespace yuki::synth
