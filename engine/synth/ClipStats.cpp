/*
 * Sums up a wave in numbers: level over all samples at once, then steps channel by channel, so
 * that a loop's seam can be set against the jumps inside it.
 */
#include "engine/synth/ClipStats.h"

#include <algorithm>
#include <cmath>

namespace yuki::synth {

ClipStats Measure(const Wave& wave) {
    ClipStats stats;
    stats.seconds = wave.seconds();
    stats.peak = wave.Peak();
    double sumSquares = 0.0;
    for (float s : wave.Samples()) sumSquares += static_cast<double>(s) * s;
    if (!wave.Samples().empty())
        stats.rms = static_cast<float>(std::sqrt(sumSquares / wave.Samples().size()));
    const std::size_t frames = wave.Frames();
    // An empty wave has to leave here, since frames - 1 would wrap around.
    if (frames < 2) return stats;
    for (int c = 0; c < wave.Channels(); ++c) {
        stats.seamStep = std::max(stats.seamStep, std::abs(wave.At(0, c) - wave.At(frames - 1, c)));
        for (std::size_t i = 1; i < frames; ++i) {
            stats.largestStep = std::max(stats.largestStep, std::abs(wave.At(i, c) - wave.At(i - 1, c)));
        }
    }
    return stats;
}

// The floor keeps zero out of log10; half scale gives about -6.02.
double Dbfs(float level) { return level <= 1e-6f ? -120.0 : 20.0 * std::log10(static_cast<double>(level)); }

}  // namespace yuki::synth
