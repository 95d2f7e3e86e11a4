#pragma once

#include <cstdint>

namespace yuki {

// The game's chance, in two streams both seeded by `--seed` so plays and tests repeat.
class Random {
  public:
    // Integer in [minInclusive, maxExclusive); answers minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // Float in [minInclusive, maxInclusive].
    static float Range(float minInclusive, float maxInclusive);
    // Float in [0, 1).
    static float Value();
    // Seeds the game's stream and the side stream with it.
    static void Seed(std::uint64_t seed);

    // Float in [0, 1) from a stream of its own, seeded from the same seed: for chance that must stay
    // repeatable but never move the game's stream (the stand-in adverts' failures, which would
    // otherwise change the puzzles generated after them).
    static float SideValue();
};

}  // namespace yuki
