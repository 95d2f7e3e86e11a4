/*
 * Sounds are summed into a buffer whose length is fixed at construction, and time in seconds is
 * rounded to the nearest frame. Nothing clamps the running sum, so it may pass ±1 until
 * NormalizeTo scales the whole mix by its peak; sounds added after that call are not covered by
 * it.
 */
#include "engine/synth/Wave.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace yuki::synth {

// At least one channel is kept because Frames() divides by the channel count.
Wave::Wave(int channels, std::size_t frames)
    : _channels(std::max(channels, 1)), _samples(frames * static_cast<std::size_t>(std::max(channels, 1))) {}

Wave Wave::OfSeconds(int channels, double seconds) {
    return Wave(channels, static_cast<std::size_t>(std::lround(std::max(seconds, 0.0) * sampleRate)));
}

void Wave::AddMono(std::size_t startFrame, std::span<const float> mono, float gain, float pan, bool wrap) {
    const std::size_t frames = Frames();
    if (frames == 0) return;
    float gains[2] = {gain, gain};
    if (_channels == 2) {
        // Maps pan to an angle from 0 to π/2; centre gives π/4, so each side gets about 0.707 of
        // the gain and the squares still sum to gain².
        const float angle = (std::clamp(pan, -1.0f, 1.0f) + 1.0f) * std::numbers::pi_v<float> / 4.0f;
        gains[0] = gain * std::cos(angle);
        gains[1] = gain * std::sin(angle);
    }
    for (std::size_t i = 0; i < mono.size(); ++i) {
        std::size_t frame = startFrame + i;
        if (frame >= frames) {
            if (!wrap) break;
            // Modulo lets a sound longer than the clip wrap repeatedly.
            frame %= frames;
        }
        for (int c = 0; c < _channels; ++c) At(frame, c) += mono[i] * gains[std::min(c, 1)];
    }
}

void Wave::AddMonoAt(double startSeconds, std::span<const float> mono, float gain, float pan, bool wrap) {
    const auto start = static_cast<std::size_t>(std::lround(std::max(startSeconds, 0.0) * sampleRate));
    AddMono(start, mono, gain, pan, wrap);
}

float Wave::Peak() const {
    float peak = 0.0f;
    for (float s : _samples) peak = std::max(peak, std::abs(s));
    return peak;
}

void Wave::NormalizeTo(float peak) {
    const float current = Peak();
    // Silence would otherwise divide by zero.
    if (current <= 0.0f) return;
    const float gain = peak / current;
    for (float& s : _samples) s *= gain;
}

std::vector<float> Wave::Channel(int channel) const {
    std::vector<float> out(Frames());
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = At(i, channel);
    return out;
}

void Wave::SetChannel(int channel, std::span<const float> samples) {
    const std::size_t n = std::min(samples.size(), Frames());
    for (std::size_t i = 0; i < n; ++i) At(i, channel) = samples[i];
}

}  // namespace yuki::synth
