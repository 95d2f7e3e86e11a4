/*
 * Renders the ending sounds, each as layers of noise, sines or struck notes mixed into one wave
 * that Finish then fades and scales. Because of that last scaling, the gains here set the balance
 * within a clip, not its loudness. Where a clip uses noise, its layers draw from one seeded
 * generator, so adding or reordering a draw changes the sound of what follows it.
 */
#include <cmath>
#include <numbers>

#include "engine/synth/Clips.h"
#include "engine/synth/Envelope.h"
#include "engine/synth/Instruments.h"
#include "engine/synth/Layers.h"
#include "engine/synth/OnePole.h"
#include "engine/synth/Oscillator.h"
#include "engine/synth/Svf.h"

namespace yuki::synth {
namespace {

struct Note {
    double at;     // seconds
    double pitch;  // MIDI note number
    float gain;
    float pan;
};

void Play(Wave& wave, const Note& note, double seconds, bool bell) {
    const double hz = MidiToHz(note.pitch);
    wave.AddMonoAt(note.at, bell ? Bell(hz, seconds) : Piano(hz, seconds), note.gain, note.pan);
}

}  // namespace

// A rescue helicopter closing in from the left: blade slaps that grow louder and brighter over a turbine
// whine.
Wave HelicopterClip() {
    constexpr double seconds = 5.0;
    constexpr double bladeHz = 11.5;
    Noise noise(6001);
    Svf slapColour(250.0, 1.2);
    Svf hiss(2500.0, 0.7);
    Wave wave = Wave::OfSeconds(2, seconds);
    for (std::size_t i = 0; i < wave.Frames(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const float near = SmoothStep(t, 0.0, 3.2);
        // Seconds since the last slap: the fractional part of the turn, divided by the rate,
        // restarts the envelope every 1 / 11.5 = 0.087 s. At t = 0.1 the phase is 1.15, so 0.15 /
        // 11.5 = 0.013 s have passed.
        const double sinceBlade = (bladeHz * t - std::floor(bladeHz * t)) / bladeHz;
        const float slapShape = AttackDecay(sinceBlade, 0.004, 0.022);
        const float white = noise.White();
        slapColour.Tune(250.0 + 650.0 * near, 1.2);
        const float slap = slapShape * (slapColour.LowPass(white) + 0.5f * SineAt(65.0 * t));
        const float turbine = 0.03f * (SineAt(1650.0 * t) + 0.5f * SineAt(3300.0 * t));
        const float air = 0.08f * hiss.LowPass(white);
        const float level = (0.15f + 0.85f * near) * (1.0f - SmoothStep(t, seconds - 0.4, 0.4));
        const float mono = level * (slap + near * (turbine + air));
        const float pan = -0.8f + 0.8f * near;
        // Equal-power panning keeps the loudness steady while the sound moves: at pan -0.8 the
        // gains are about 0.99 left and 0.16 right, at the final pan of 0 both are 0.71.
        const float angle = (pan + 1.0f) * std::numbers::pi_v<float> / 4.0f;
        wave.At(i, 0) = mono * std::cos(angle);
        wave.At(i, 1) = mono * std::sin(angle);
    }
    return Finish(std::move(wave), 0.8f);
}

// Ice or a snow cornice giving way: a sharp snap, a burst of small cracks, and the dull weight of the fall.
Wave SplitClip() {
    constexpr double seconds = 1.3;
    Noise noise(7001);
    Svf snapColour(1000.0, 0.7);
    Svf fall(160.0, 0.9);
    Svf debrisColour(2500.0, 1.0);
    // Drawn in full before the body touches the generator. The rate falls from 300 clicks a second
    // to about 110 at 0.15 s, some 45 clicks in all on average.
    const auto debris = Impulses(noise, seconds, [](double t) { return 300.0 * std::exp(-t / 0.15); });
    std::size_t i = 0;
    const auto body = Render(seconds, [&](double t) {
        const float white = noise.White();
        const float snap = snapColour.HighPass(white) * AttackDecay(t, 0.0002, 0.0015);
        const float thud = 1.5f * fall.LowPass(white) * AttackDecay(t - 0.02, 0.005, 0.22) +
                           0.6f * SineAt(52.0 * t) * AttackDecay(t - 0.02, 0.004, 0.18);
        // Render calls this once per sample in order, so i stays in step with debris, which is
        // equally long because both use the same seconds.
        return snap + thud + 2.0f * debrisColour.BandPass(debris[i++]);
    });
    Wave wave(1, body.size());
    wave.AddMono(0, body, 1.0f);
    for (int c = 0; c < 7; ++c) {
        const double at = noise.Uniform(0.003f, 0.09f);
        // A filter of its own gives each crack its random pitch and keeps the ringing of one out
        // of the next.
        Svf ring(noise.Uniform(1500.0f, 4200.0f), 8.0);
        const auto crack = Render(
            0.06, [&](double t) { return ring.BandPass(noise.White() * AttackDecay(t, 0.0001, 0.001)); });
        wave.AddMonoAt(at, crack, 3.0f);
    }
    return Finish(std::move(wave), 0.9f);
}

// Rescued: a warm I-IV-V-I cadence on piano under a rising bell line that rings out.
Wave EndingJingleClip() {
    Wave wave = Wave::OfSeconds(2, 6.0);
    constexpr double chordRoots[] = {60, 65, 67, 60};
    for (int c = 0; c < 4; ++c) {
        const double at = 0.6 * c;
        // The first three chords last twice the 0.6 s spacing and so ring into the next one; the
        // last starts at 1.8 s and its 4.2 s reach the end of the wave.
        const double length = c == 3 ? 4.2 : 1.2;
        Play(wave, {at, chordRoots[c] - 24, 0.6f, 0.0f}, length, false);
        Play(wave, {at, chordRoots[c], 0.35f, -0.4f}, length, false);
        Play(wave, {at + 0.02, chordRoots[c] + 4, 0.3f, 0.0f}, length, false);
        Play(wave, {at + 0.04, chordRoots[c] + 7, 0.3f, 0.4f}, length, false);
    }
    constexpr Note melody[] = {
        {0.0, 76, 0.5f, 0.2f}, {0.3, 79, 0.5f, 0.2f},  {0.6, 81, 0.5f, 0.2f},
        {0.9, 84, 0.5f, 0.2f}, {1.2, 86, 0.5f, 0.2f},  {1.5, 83, 0.5f, 0.2f},
        {1.8, 84, 0.6f, 0.2f}, {1.8, 88, 0.3f, -0.3f}, {2.1, 91, 0.2f, 0.5f},
    };
    // Each bell gets the time left after its start, 6.0 s for the first and 3.9 s for the one at
    // 2.1, so they all end with the wave.
    for (const Note& note : melody) Play(wave, note, 6.0 - note.at, true);
    return Finish(std::move(wave), 0.8f);
}

// The day is lost: a low boom, a falling line that never resolves, and the wind rising over a dark drone.
Wave EndSoundClip() {
    constexpr double seconds = 3.6;
    Noise noise(8001);
    Svf boomColour(120.0, 0.8);
    Svf wind(500.0, 0.7);
    // The wind takes over as the boom dies: its gate opens from 0.8 to 1.7 s and closes again from
    // 2.7 to 3.6.
    const auto boomAndWind = Render(seconds, [&](double t) {
        const float white = noise.White();
        return 0.6f * SineAt(48.0 * t) * AttackDecay(t, 0.005, 0.7) +
               0.8f * boomColour.LowPass(white) * AttackDecay(t, 0.01, 0.5) +
               0.15f * wind.LowPass(white) * Gate(t, 0.8, seconds, 0.9);
    });
    Wave wave(1, boomAndWind.size());
    wave.AddMono(0, boomAndWind, 1.0f);
    constexpr Note fallingLine[] = {
        {0.05, 67, 0.5f, 0.0f}, {0.45, 63, 0.45f, 0.0f}, {0.85, 62, 0.45f, 0.0f},
        {1.3, 59, 0.5f, 0.0f},  {1.3, 36, 0.55f, 0.0f},  {1.3, 43, 0.4f, 0.0f},
    };
    for (const Note& note : fallingLine) Play(wave, note, seconds - note.at, false);
    return Finish(std::move(wave), 0.8f);
}

}  // namespace yuki::synth
