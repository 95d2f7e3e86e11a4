#include "engine/core/Random.h"

#include <cstdint>
#include <random>

namespace yuki {
namespace {

std::mt19937_64& Engine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

std::mt19937_64& SideEngine() {
    static std::mt19937_64 engine{std::random_device{}()};
    return engine;
}

// One step of splitmix64: the side stream's seed, far from the game's own for every seed.
std::uint64_t Mixed(std::uint64_t seed) {
    std::uint64_t z = seed + 0x9e3779b97f4a7c15u;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
}

// 24 random bits give every float in [0, 1) with a step of 2^-24, never 1.
float UnitOf(std::uint64_t bits) { return static_cast<float>(bits >> 40) * (1.0f / 16777216.0f); }

// The high and low 64 bits of a * b.
void Multiply(std::uint64_t a, std::uint64_t b, std::uint64_t& high, std::uint64_t& low) {
    constexpr std::uint64_t lowHalf = 0xffffffffu;
    std::uint64_t aLow = a & lowHalf, aHigh = a >> 32, bLow = b & lowHalf, bHigh = b >> 32;
    std::uint64_t lowLow = aLow * bLow, highLow = aHigh * bLow, lowHigh = aLow * bHigh;
    std::uint64_t cross = (lowLow >> 32) + (highLow & lowHalf) + lowHigh;
    high = aHigh * bHigh + (highLow >> 32) + (cross >> 32);
    low = (cross << 32) | (lowLow & lowHalf);
}

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Written out rather than std::uniform_int_distribution, whose way of cutting the engine's numbers
    // down is the standard library's own: the page's library would draw other puzzles from the same
    // seed than the desktop's. This is the multiply-and-reject way the desktop's library takes, so the
    // seeds keep the puzzles they gave.
    std::uint64_t range = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    std::uint64_t high = 0, low = 0;
    Multiply(Engine()(), range, high, low);
    if (low < range) {
        std::uint64_t threshold = (0 - range) % range;
        while (low < threshold) Multiply(Engine()(), range, high, low);
    }
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(high));
}

float Random::Range(float minInclusive, float maxInclusive) {
    if (maxInclusive <= minInclusive) return minInclusive;
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

float Random::Value() { return UnitOf(Engine()()); }

void Random::Seed(std::uint64_t seed) {
    Engine().seed(seed);
    SideEngine().seed(Mixed(seed));
}

float Random::SideValue() { return UnitOf(SideEngine()()); }

}  // namespace yuki
