#include <cmath>
#include <vector>

#include "engine/synth/Circular.h"
#include "engine/synth/Clips.h"
#include "engine/synth/Noise.h"
#include "engine/synth/Oscillator.h"
#include "engine/synth/Svf.h"

namespace yuki::synth {
namespace {

constexpr double loopSeconds = 12.0;

// Gust strength in about [0.1, 1]. Every component repeats a whole number of times per loop, so the gusts
// join up at the loop point by construction.
double Gust(double t, double offset) {
    const double x = t / loopSeconds + offset;
    return 0.55 + 0.22 * std::sin(twoPi * x) + 0.14 * std::sin(twoPi * (3.0 * x + offset)) +
           0.08 * std::sin(twoPi * (7.0 * x + 0.5));
}

std::vector<float> WindChannel(std::uint32_t seed, double offset, std::size_t frames) {
    Noise noise(seed);
    std::vector<float> white(frames);
    for (float& s : white) s = noise.White();
    Svf body(400.0, 1.2);
    Svf whistle(1100.0, 7.0);
    Svf rumble(110.0, 0.5);
    Svf darken(2500.0, 0.6);
    std::vector<float> out(frames);
    // Filtered as a ring: the noise buffer is treated as repeating, so the filters' state at the end
    // carries into the start and the seam is just one more sample step.
    Circular(frames, [&](std::size_t i, bool write) {
        const double g = Gust(static_cast<double>(i) / sampleRate, offset);
        body.Tune(300.0 + 700.0 * g, 1.2);
        whistle.Tune(800.0 + 600.0 * g, 7.0);
        const float x = white[i];
        const float howl =
            darken.LowPass(body.BandPass(x)) + 0.35f * static_cast<float>(g) * whistle.BandPass(x);
        const float y = static_cast<float>(std::pow(g, 1.5)) * howl + 0.5f * rumble.BandPass(x);
        if (write) out[i] = y;
    });
    return out;
}

}  // namespace

// Wind over an open snowfield, gusting; the two channels gust slightly apart for width.
Wave FieldWindLoop() {
    Wave wave = Wave::OfSeconds(2, loopSeconds);
    wave.SetChannel(0, WindChannel(9001, 0.0, wave.Frames()));
    wave.SetChannel(1, WindChannel(9002, 0.37, wave.Frames()));
    wave.NormalizeTo(0.7f);
    return wave;
}

}  // namespace yuki::synth
