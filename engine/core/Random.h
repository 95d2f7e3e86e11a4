#pragma once

#include <cstdint>

namespace yuki {

// The game's one source of chance; seeded by `--seed` so plays and tests repeat.
class Random {
  public:
    // Integer in [minInclusive, maxExclusive); answers minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1).
    static float Value();
    static void Seed(std::uint64_t seed);
};

}  // namespace yuki
