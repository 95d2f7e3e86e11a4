/*
 * Builds struck tones by adding decaying sines; Bell, Piano and WoodKnock differ only in the
 * partial table and the attack they hand to Struck.
 */
#include "engine/synth/Instruments.h"

#include <array>

#include "engine/synth/Envelope.h"
#include "engine/synth/Oscillator.h"

namespace yuki::synth {

std::vector<float> Struck(double hz, double seconds, std::span<const Partial> partials, double attack) {
    const auto frames = static_cast<std::size_t>(seconds * sampleRate);
    std::vector<float> out(frames);
    constexpr double tailFade = 0.02;
    for (const Partial& p : partials) {
        const double partialHz = hz * p.ratio;
        // Skips rather than stops, so partials need not be sorted by ratio; if all of them are too
        // high, the result is silence of full length.
        if (partialHz >= sampleRate * 0.45) continue;
        for (std::size_t i = 0; i < frames; ++i) {
            const double t = static_cast<double>(i) / sampleRate;
            out[i] += p.gain * AttackDecay(t, attack, p.decay) * SineAt(partialHz * t);
        }
    }
    for (std::size_t i = 0; i < frames; ++i) {
        // Needed because partials may still be ringing here: the fundamental of a 1.5 s bell
        // stands at about a quarter of its peak.
        out[i] *= 1.0f - SmoothStep(static_cast<double>(i) / sampleRate, seconds - tailFade, tailFade);
    }
    return out;
}

std::vector<float> Bell(double hz, double seconds) {
    static constexpr std::array<Partial, 5> partials{{
        {1.0, 1.0f, 1.1},
        {2.0, 0.42f, 0.65},
        {3.01, 0.2f, 0.38},
        {4.17, 0.12f, 0.22},
        {5.43, 0.06f, 0.12},
    }};
    return Struck(hz, seconds, partials, 0.002);
}

std::vector<float> Piano(double hz, double seconds) {
    static constexpr std::array<Partial, 4> partials{{
        {1.0, 1.0f, 0.9},
        {2.0, 0.3f, 0.45},
        {3.0, 0.1f, 0.25},
        {7.02, 0.04f, 0.04},
    }};
    return Struck(hz, seconds, partials, 0.005);
}

// With a decay of 0.08 s the fundamental is down to about 5 percent after 0.24 s, so 0.3 s holds
// nearly the whole knock.
std::vector<float> WoodKnock(double hz, double seconds) {
    static constexpr std::array<Partial, 4> partials{{
        {1.0, 1.0f, 0.08},
        {2.31, 0.55f, 0.045},
        {3.89, 0.3f, 0.03},
        {5.21, 0.15f, 0.018},
    }};
    return Struck(hz, seconds, partials, 0.0008);
}

}  // namespace yuki::synth
