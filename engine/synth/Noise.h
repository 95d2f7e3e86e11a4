#pragma once

#include <cstdint>

namespace yuki::synth {

// A small seeded generator (xorshift32), so every clip renders the same on every machine.
class Noise {
  public:
    explicit Noise(std::uint32_t seed) : _state(seed != 0 ? seed : 0x9e3779b9u) {}

    std::uint32_t NextBits() {
        _state ^= _state << 13;
        _state ^= _state >> 17;
        _state ^= _state << 5;
        return _state;
    }
    // In [0, 1).
    float Uniform() { return static_cast<float>(NextBits() >> 8) * (1.0f / 16777216.0f); }
    float Uniform(float low, float high) { return low + (high - low) * Uniform(); }
    // White noise in [-1, 1).
    float White() { return Uniform() * 2.0f - 1.0f; }

  private:
    std::uint32_t _state;
};

}  // namespace yuki::synth
