#include "engine/synth/Clips.h"
#include "engine/synth/Envelope.h"
#include "engine/synth/Instruments.h"
#include "engine/synth/Layers.h"
#include "engine/synth/OnePole.h"
#include "engine/synth/Oscillator.h"
#include "engine/synth/Svf.h"

namespace yuki::synth {

// A dry tick with a short tonal body: heard on every tap, so short and quiet.
Wave ButtonClip() {
    Noise noise(101);
    Svf air(2500.0, 0.7);
    const auto mono = Render(0.09, [&](double t) {
        const float click = air.HighPass(noise.White()) * AttackDecay(t, 0.0004, 0.003);
        const float body = SineAt(1500.0 * t) * AttackDecay(t, 0.001, 0.014) +
                           0.3f * SineAt(3000.0 * t) * AttackDecay(t, 0.001, 0.007);
        return 0.45f * click + 0.55f * body;
    });
    return Finish(mono, 0.5f);
}

// Two rising bell notes and a sparkle: something went into the bag.
Wave GetClip() {
    Wave wave = Wave::OfSeconds(1, 0.75);
    wave.AddMonoAt(0.0, Bell(MidiToHz(88), 0.75), 1.0f);
    wave.AddMonoAt(0.085, Bell(MidiToHz(95), 0.66), 0.9f);
    wave.AddMonoAt(0.17, Bell(MidiToHz(100), 0.58), 0.35f);
    return Finish(std::move(wave), 0.5f);
}

// A quick major arpeggio that keeps ringing: the answer was right.
Wave InspirationClip() {
    Wave wave = Wave::OfSeconds(1, 1.5);
    constexpr double notes[] = {84, 88, 91, 96};
    for (int i = 0; i < 4; ++i) wave.AddMonoAt(0.06 * i, Bell(MidiToHz(notes[i]), 1.5 - 0.06 * i), 1.0f);
    wave.AddMonoAt(0.26, Bell(MidiToHz(103), 1.2), 0.3f);
    return Finish(std::move(wave), 0.75f);
}

// Two warbling rings of a telephone: the call for help goes out.
Wave CallClip() {
    OnePole smoothWarble(150.0);
    const auto mono = Render(2.4, [&](double t) {
        const float ring = Gate(t, 0.0, 0.9, 0.015) + Gate(t, 1.3, 2.2, 0.015);
        const float high = smoothWarble.LowPass(SquareAt(16.0 * t) > 0.0f ? 1.0f : 0.0f);
        const float tone = high * (SineAt(1250.0 * t) + 0.15f * SineAt(2500.0 * t)) +
                           (1.0f - high) * (SineAt(1000.0 * t) + 0.15f * SineAt(2000.0 * t));
        return ring * tone;
    });
    return Finish(mono, 0.35f);
}

}  // namespace yuki::synth
