#pragma once

#include <cstddef>
#include <span>
#include <vector>

namespace yuki::synth {

inline constexpr int sampleRate = 44100;

// A clip under construction: float samples interleaved by channel, ±1 being full scale.
class Wave {
  public:
    Wave(int channels, std::size_t frames);
    static Wave OfSeconds(int channels, double seconds);

    int Channels() const { return _channels; }
    std::size_t Frames() const { return _samples.size() / static_cast<std::size_t>(_channels); }
    double seconds() const { return static_cast<double>(Frames()) / sampleRate; }

    float& At(std::size_t frame, int channel) { return _samples[frame * _channels + channel]; }
    float At(std::size_t frame, int channel) const { return _samples[frame * _channels + channel]; }
    const std::vector<float>& Samples() const { return _samples; }

    // Mixes a mono sound in from `startFrame`, spread over the channels by `pan` (-1 left, 1 right) at
    // equal power. With `wrap`, whatever runs past the end continues at the start, which keeps loops
    // seamless; without it the overhang is cut.
    void AddMono(std::size_t startFrame, std::span<const float> mono, float gain, float pan = 0.0f,
                 bool wrap = false);
    void AddMonoAt(double startSeconds, std::span<const float> mono, float gain, float pan = 0.0f,
                   bool wrap = false);

    // Largest absolute sample.
    float Peak() const;
    // Scales so that the peak becomes `peak`; a silent wave stays silent.
    void NormalizeTo(float peak);
    // Moves each channel out into a mono buffer and back, so filters can run over one channel at a time.
    std::vector<float> Channel(int channel) const;
    void SetChannel(int channel, std::span<const float> samples);

  private:
    int _channels;
    std::vector<float> _samples;
};

}  // namespace yuki::synth
