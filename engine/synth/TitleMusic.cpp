#include <cmath>
#include <vector>

#include "engine/synth/Clips.h"
#include "engine/synth/Instruments.h"
#include "engine/synth/Oscillator.h"

namespace yuki::synth {
namespace {

constexpr double beatSeconds = 60.0 / 96.0;
constexpr int bars = 12;

struct MelodyNote {
    double beat;
    double pitch;  // MIDI note number
};

// A slow bell tune on the major pentatonic, three four-bar phrases; the last bar leads back into the first.
constexpr MelodyNote melody[] = {
    {0, 76},  {1, 79},  {2, 81},    {2.5, 79}, {3, 76},  {4, 74},  {5, 76},    {5.5, 74}, {6, 72},
    {8, 69},  {9, 72},  {10, 74},   {11, 76},  {12, 74}, {14, 67}, {16, 76},   {17, 79},  {18, 84},
    {19, 81}, {20, 79}, {21.5, 76}, {22, 79},  {23, 81}, {24, 84}, {25, 81},   {26, 79},  {27, 76},
    {28, 74}, {32, 81}, {33, 84},   {34, 86},  {35, 84}, {36, 81}, {37.5, 79}, {38, 81},  {40, 79},
    {41, 76}, {42, 74}, {43, 76},   {44, 74},  {46, 79}, {47, 74},
};

struct Chord {
    double root;  // MIDI note number of the bass
    bool minor;
};

constexpr Chord chords[bars] = {
    {48, false}, {45, true},  {41, false}, {43, false}, {48, false}, {45, true},
    {41, false}, {43, false}, {45, true},  {41, false}, {48, false}, {43, false},
};

void Accompany(Wave& wave, int bar) {
    const Chord& chord = chords[bar];
    const double barStart = bar * 4 * beatSeconds;
    const double third = chord.minor ? 3 : 4;
    wave.AddMonoAt(barStart, Piano(MidiToHz(chord.root), 3.0), 0.5f, 0.0f, true);
    wave.AddMonoAt(barStart + 2 * beatSeconds, Piano(MidiToHz(chord.root + 7), 2.0), 0.25f, 0.0f, true);
    const double arpeggio[] = {12, 19, 12 + third, 19};
    for (int beat = 0; beat < 4; ++beat) {
        wave.AddMonoAt(barStart + beat * beatSeconds, Piano(MidiToHz(chord.root + arpeggio[beat]), 1.5),
                       0.18f, -0.35f, true);
    }
}

// A soft ping-pong echo three quarters of a beat long. It runs round the loop like the notes do, so echoes of
// the last bar sound over the first.
void Echo(Wave& wave) {
    const std::size_t frames = wave.Frames();
    const auto delay = static_cast<std::size_t>(std::lround(0.75 * beatSeconds * sampleRate));
    const std::vector<float> left = wave.Channel(0);
    const std::vector<float> right = wave.Channel(1);
    std::vector<float> wetLeft(frames), wetRight(frames);
    constexpr float feedback = 0.35f;
    // Two rounds: the first fills in the echoes that wrap from the end, the second settles them.
    for (int round = 0; round < 2; ++round) {
        for (std::size_t i = 0; i < frames; ++i) {
            const std::size_t from = (i + frames - delay) % frames;
            wetLeft[i] = feedback * (right[from] + wetRight[from]);
            wetRight[i] = feedback * (left[from] + wetLeft[from]);
        }
    }
    for (std::size_t i = 0; i < frames; ++i) {
        wave.At(i, 0) += 0.6f * wetLeft[i];
        wave.At(i, 1) += 0.6f * wetRight[i];
    }
}

}  // namespace

// The title screen's tune: bells over a piano arpeggio, 30 seconds that loop without a seam because every
// tail past the end is folded back onto the start.
Wave TitleMusicLoop() {
    Wave wave = Wave::OfSeconds(2, bars * 4 * beatSeconds);
    for (int bar = 0; bar < bars; ++bar) Accompany(wave, bar);
    for (const MelodyNote& note : melody) {
        wave.AddMonoAt(note.beat * beatSeconds, Bell(MidiToHz(note.pitch), 2.5), 0.55f, 0.25f, true);
    }
    Echo(wave);
    wave.NormalizeTo(0.6f);
    return wave;
}

}  // namespace yuki::synth
