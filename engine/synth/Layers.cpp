/*
 * Closes off a one-shot: the mono form wraps its samples in a one-channel wave and passes it to
 * the form that does the work.
 */
#include "engine/synth/Layers.h"

#include "engine/synth/Envelope.h"

namespace yuki::synth {

Wave Finish(std::span<const float> mono, float peak) {
    Wave wave(1, mono.size());
    wave.AddMono(0, mono, 1.0f);
    return Finish(std::move(wave), peak);
}

Wave Finish(Wave wave, float peak) {
    constexpr double fade = 0.008;
    const double end = wave.seconds();
    for (std::size_t i = 0; i < wave.Frames(); ++i) {
        const float keep = 1.0f - SmoothStep(static_cast<double>(i) / sampleRate, end - fade, fade);
        for (int c = 0; c < wave.Channels(); ++c) wave.At(i, c) *= keep;
    }
    // Comes after the fade, so that a peak lying in the faded tail cannot leave the clip quieter
    // than asked.
    wave.NormalizeTo(peak);
    return wave;
}

}  // namespace yuki::synth
