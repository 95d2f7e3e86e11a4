/*
 * Renders the sounds of walking, digging, fire, fishing and wood, largely from noise or random
 * clicks sent through tuned filters under short envelopes. Layers either share one Render
 * callback, timed by offsets such as t - 1.12, or are rendered apart and placed in a wave by start
 * time. Filters, oscillators and noise keep state between samples, so samples must be computed in
 * order, and an extra draw alters the later ones. Finish closes each clip.
 */
#include <algorithm>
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

constexpr double pi = std::numbers::pi;

// One boot pressing into snow: a dense, swelling-and-fading crackle of grains with a soft heel thump.
std::vector<float> SnowStep(std::uint32_t seed, double seconds, double brightHz) {
    Noise noise(seed);
    // The click rate climbs from zero to 1400 a second halfway through and back, about 156 grains
    // in a 0.2 s step. t stays below seconds, so the sine is never negative; if it were, pow with
    // the exponent 1.5 would give NaN.
    const auto grains = Impulses(
        noise, seconds, [&](double t) { return 1400.0 * std::pow(std::sin(pi * t / seconds), 1.5); });
    Svf crunch(brightHz, 0.9);
    Svf soften(5000.0, 0.6);
    Svf body(320.0, 0.7);
    std::vector<float> out(grains.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        out[i] = soften.LowPass(crunch.BandPass(grains[i])) + 0.6f * body.LowPass(grains[i]) +
                 0.12f * SineAt(95.0 * t) * AttackDecay(t, 0.003, 0.03);
    }
    return out;
}

Wave TwoSteps(std::uint32_t seed, double secondAt, double firstHz, double secondHz) {
    Wave wave = Wave::OfSeconds(1, 0.6);
    wave.AddMonoAt(0.0, SnowStep(seed, 0.2, firstHz), 1.0f);
    // The next seed gives the second foot grains of its own. Starting at 0.31 s, it ends at 0.5,
    // inside the 0.6 s wave.
    wave.AddMonoAt(secondAt, SnowStep(seed + 1, 0.19, secondHz), 0.85f);
    return Finish(std::move(wave), 0.6f);
}

// One chop of an axe or the saw's last stroke: a sharp bite, then the log's hollow ring.
std::vector<float> Chop(std::uint32_t seed, double hz) {
    Noise noise(seed);
    Svf bite(2500.0, 0.8);
    auto knock = WoodKnock(hz, 0.4);
    for (std::size_t i = 0; i < knock.size(); ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        knock[i] += 0.6f * bite.BandPass(noise.White()) * AttackDecay(t, 0.0003, 0.004);
    }
    return knock;
}

}  // namespace

Wave WalkClip1() { return TwoSteps(701, 0.31, 2300.0, 2000.0); }
Wave WalkClip2() { return TwoSteps(801, 0.28, 1900.0, 2400.0); }

// A spade driven into packed snow, the load thrown, and landing.
Wave DigClip() {
    Noise noise(1001);
    // Must be as long as the Render below, which reads one grain per sample through i.
    const auto grains = Impulses(noise, 1.45, [](double t) { return 5000.0 * Gate(t, 0.0, 0.38, 0.08); });
    Svf scrape(1300.0, 0.7);
    Svf blade(3200.0, 10.0);
    Svf swish(1500.0, 0.7);
    Svf landing(220.0, 0.9);
    std::size_t i = 0;
    const auto mono = Render(1.45, [&](double t) {
        const float white = noise.White();
        const float grain = grains[i++];
        const float thrust = scrape.BandPass(grain) + 0.5f * blade.BandPass(white) * Gate(t, 0.0, 0.3, 0.05);
        const float thrown = 0.12f * swish.LowPass(white) * Gate(t, 0.65, 1.15, 0.12);
        // The load lands at 1.12 s, just before the swish closes at 1.15, so the two overlap.
        // AttackDecay gives zero for negative times, which keeps this layer silent until then.
        const float land = 0.9f * landing.LowPass(white) * AttackDecay(t - 1.12, 0.004, 0.07) +
                           0.15f * SineAt(70.0 * t) * AttackDecay(t - 1.12, 0.004, 0.06);
        return thrust + thrown + land;
    });
    return Finish(mono, 0.8f);
}

// A lighter's flint, the flame catching with a rush, then a small fire crackling.
Wave FiredClip() {
    Noise noise(2001);
    constexpr double seconds = 2.6;
    const auto ticks = Impulses(noise, seconds, [](double t) { return 45.0 * SmoothStep(t, 0.25, 0.2); });
    const auto pops = Impulses(noise, seconds, [](double t) { return 7.0 * SmoothStep(t, 0.3, 0.2); });
    Svf flint(3000.0, 0.7);
    Svf flame(300.0, 0.8);
    Svf tickColour(2600.0, 1.5);
    Svf popColour(900.0, 1.2);
    std::size_t i = 0;
    const auto mono = Render(seconds, [&](double t) {
        const float white = noise.White();
        const float strike = 0.5f * flint.HighPass(white) * AttackDecay(t - 0.03, 0.0003, 0.002) +
                             0.15f * SineAt(3800.0 * t) * AttackDecay(t - 0.03, 0.0005, 0.012);
        // Held at zero until 0.3 s, since a negative value would push the exponentials below above
        // 1.
        const double after = std::max(0.0, t - 0.3);
        // The cutoff opens from 300 Hz toward 2700 and sinks again: at 1.1 s it is 300 + 2400 / e,
        // about 1183 Hz.
        flame.Tune(300.0 + 2400.0 * SmoothStep(t, 0.08, 0.25) * std::exp(-after / 0.8), 0.8);
        const float rush =
            SmoothStep(t, 0.08, 0.15) * (0.35f + 0.65f * static_cast<float>(std::exp(-after / 0.5)));
        const float crackle = 3.0f * tickColour.BandPass(ticks[i]) + 4.0f * popColour.BandPass(pops[i]);
        // Moves on only after both lists are read, so ticks and pops stay on the same sample.
        ++i;
        const float fire = 1.6f * rush * flame.LowPass(white) + crackle;
        return strike + fire * (1.0f - SmoothStep(t, 2.0, 0.6));
    });
    return Finish(mono, 0.8f);
}

// The rod swung, the reel ratcheting as the line runs, and the float plopping into water.
Wave FishingClip() {
    Noise noise(3001);
    Svf swing(500.0, 1.5);
    Svf ratchet(3500.0, 4.0);
    Svf splash(2500.0, 0.7);
    Oscillator plop;
    double reelPhase = 0.0;
    const auto mono = Render(1.5, [&](double t) {
        const float white = noise.White();
        const double arc = std::clamp(t / 0.5, 0.0, 1.0);
        swing.Tune(500.0 + 1600.0 * std::sin(pi * arc), 1.5);
        const float whoosh = swing.BandPass(white) * static_cast<float>(std::pow(std::sin(pi * arc), 2.0));
        const double reelRate = 34.0 - 16.0 * std::clamp((t - 0.3) / 0.55, 0.0, 1.0);
        const double before = reelPhase;
        // Summing the phase lets the rate slow from 34 to 18 a second without a jump, and a tick
        // falls where the phase passes a whole number. The phase is already about 10.2 at 0.3 s,
        // so the first tick heard is the one at 11, and some 14 sound before 0.85 s.
        reelPhase += reelRate / sampleRate;
        const bool tick = t >= 0.3 && t < 0.85 && std::floor(reelPhase) != std::floor(before);
        const float reel = 2.5f * ratchet.BandPass(tick ? 1.0f : 0.0f);
        // The oscillator runs from the start, silent under its envelope until 1 s; then the pitch
        // drops from 680 Hz toward 180, passing about 364 after 0.018 s.
        plop.SetFrequency(180.0 + 500.0 * std::exp(-std::max(0.0, t - 1.0) / 0.018));
        const float drop = plop.NextSine() * AttackDecay(t - 1.0, 0.002, 0.05) +
                           0.4f * splash.LowPass(white) * AttackDecay(t - 1.0, 0.002, 0.06);
        return 0.6f * whoosh + reel + drop;
    });
    return Finish(mono, 0.75f);
}

// The catch breaking the surface, droplets falling back, and the fish flapping on the ice.
Wave FishClip() {
    Noise noise(4001);
    Svf splashBody(1100.0, 0.6);
    const auto splash = Render(
        1.0, [&](double t) { return splashBody.BandPass(noise.White()) * AttackDecay(t, 0.006, 0.16); });
    Wave wave = Wave::OfSeconds(1, 1.6);
    wave.AddMonoAt(0.0, splash, 1.0f);
    for (int d = 0; d < 10; ++d) {
        const double at = noise.Uniform(0.05f, 0.7f);
        const double hz = noise.Uniform(900.0f, 2200.0f);
        const float gain = noise.Uniform(0.15f, 0.4f);
        // Pitch is the slope of the phase, hz * (1 + 1.6 * t / 0.06), so each drop chirps upward:
        // one of 900 Hz is at 1260 Hz after 0.015 s.
        const auto drop = Render(0.08, [&](double t) {
            return SineAt(hz * (t + 0.8 * t * t / 0.06)) * AttackDecay(t, 0.001, 0.015);
        });
        wave.AddMonoAt(at, drop, gain);
    }
    constexpr double flapAt[] = {0.55, 0.8, 1.0, 1.15};
    constexpr float flapGain[] = {0.7f, 0.55f, 0.45f, 0.35f};
    for (int f = 0; f < 4; ++f) {
        // Made anew for each flap, so no ringing carries over, while the noise runs on and varies
        // the slaps.
        Svf wet(700.0, 0.8);
        const auto slap = Render(0.25, [&](double t) {
            return wet.BandPass(noise.White()) * AttackDecay(t, 0.002, 0.03) +
                   0.5f * SineAt(160.0 * t) * AttackDecay(t, 0.002, 0.04);
        });
        wave.AddMonoAt(flapAt[f], slap, flapGain[f]);
    }
    return Finish(std::move(wave), 0.75f);
}

// Two chops through the fallen trunk and the split logs clattering down.
Wave FirewoodClip() {
    Wave wave = Wave::OfSeconds(1, 1.8);
    wave.AddMonoAt(0.05, Chop(5001, 240.0), 1.0f);
    // A chop lasts 0.4 s, so this one is over at 1.0, before the first log lands at 1.05.
    wave.AddMonoAt(0.6, Chop(5002, 262.0), 0.95f);
    wave.AddMonoAt(1.05, WoodKnock(430.0, 0.3), 0.5f);
    wave.AddMonoAt(1.17, WoodKnock(520.0, 0.3), 0.4f);
    wave.AddMonoAt(1.26, WoodKnock(385.0, 0.3), 0.35f);
    return Finish(std::move(wave), 0.85f);
}

}  // namespace yuki::synth
