/*
 * Draws all numbers from one shared 64-bit Mersenne Twister, created on first use with a seed from
 * random_device. Seed restarts its sequence, after which the same calls in the same order repeat
 * their answers.
 */
#include "engine/core/Random.h"

#include <random>

namespace yuki {
namespace {

std::mt19937_64& Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the - 1; the check above also keeps that
    // subtraction from overflowing.
    std::uniform_int_distribution<int> dist(minInclusive, maxExclusive - 1);
    return dist(Engine());
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() {
    // 24 random bits give every float in [0, 1) with a step of 2^-24, never 1.
    return static_cast<float>(Engine()() >> 40) * (1.0f / 16777216.0f);
}

void Random::Seed(std::uint64_t seed) { Engine().seed(seed); }

}  // namespace yuki
