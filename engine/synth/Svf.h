#pragma once

namespace yuki::synth {

// A state-variable filter (trapezoidal form): stable while its cutoff sweeps every sample,
// which the wind and the whooshes rely on.
class Svf {
  public:
    struct Outputs {
        float low;
        float band;  // unity gain at the centre frequency
        float high;
    };

    Svf(double cutoffHz, double q) { Tune(cutoffHz, q); }
    void Tune(double cutoffHz, double q);
    Outputs Process(float x);
    float LowPass(float x) { return Process(x).low; }
    float BandPass(float x) { return Process(x).band; }
    float HighPass(float x) { return Process(x).high; }

  private:
    double _k = 1.0;
    double _a1 = 0.0, _a2 = 0.0, _a3 = 0.0;
    double _ic1 = 0.0, _ic2 = 0.0;
};

}  // namespace yuki::synth
