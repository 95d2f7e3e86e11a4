#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/synth/Noise.h"
#include "engine/synth/Wave.h"

namespace yuki::synth {

// Samples sample(t) at every frame time t over `seconds`, in order, so stateful filters may sit inside.
template <class Fn>
std::vector<float> Render(double seconds, Fn&& sample) {
    std::vector<float> out(static_cast<std::size_t>(seconds * sampleRate));
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = sample(static_cast<double>(i) / sampleRate);
    return out;
}

// Single-sample clicks of random sign and size, arriving at `perSecond(t)` on average: the raw grain of
// snow crunch, fire crackle and debris once a filter has given them a colour.
template <class Density>
std::vector<float> Impulses(Noise& noise, double seconds, Density&& perSecond) {
    return Render(seconds, [&](double t) {
        const bool fires = noise.Uniform() < perSecond(t) / sampleRate;
        const float size = noise.Uniform(0.25f, 1.0f);
        const bool negative = noise.Uniform() < 0.5f;
        if (!fires) return 0.0f;
        return negative ? -size : size;
    });
}

// Ends a one-shot: a few milliseconds of fade at the end, so playback never stops on a step, then scaled to
// `peak` of full scale.
Wave Finish(std::span<const float> mono, float peak);
Wave Finish(Wave wave, float peak);

}  // namespace yuki::synth
