#pragma once

#include <span>
#include <vector>

namespace yuki::synth {

// One component of a struck tone: a sine at `ratio` times the fundamental that dies away with time
// constant `decay` seconds.
struct Partial {
    double ratio;
    float gain;
    double decay;
};

// A struck, undamped tone lasting `seconds`, ending in a short fade so it never stops on a click.
// Partials above the audible band are left out rather than folding back as aliases.
std::vector<float> Struck(double hz, double seconds, std::span<const Partial> partials, double attack);

// Slightly inharmonic partials with long tails: a small glass or music-box bell.
std::vector<float> Bell(double hz, double seconds);
// Near-harmonic, softer: an electric-piano like tone for chords and bass.
std::vector<float> Piano(double hz, double seconds);
// Short and strongly inharmonic: a knock on a log.
std::vector<float> WoodKnock(double hz, double seconds);

}  // namespace yuki::synth
