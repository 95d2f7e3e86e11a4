/*
 * Checks the small parts that clips are built from against values worked out by hand: noise,
 * filters, envelopes, mixing, struck tones and level measurement. Filters are judged from outside,
 * by feeding them a sine through SineGain and reading the level that comes out, so the tests do
 * not depend on how a filter is written. Filters and noise carry state from sample to sample,
 * which is why a fresh one is made for each measurement.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/synth/Circular.h"
#include "engine/synth/ClipStats.h"
#include "engine/synth/Envelope.h"
#include "engine/synth/Instruments.h"
#include "engine/synth/Noise.h"
#include "engine/synth/OnePole.h"
#include "engine/synth/Oscillator.h"
#include "engine/synth/Svf.h"
#include "engine/synth/Wave.h"

namespace yuki::synth {
namespace {

// Steady-state amplitude of a sine at `hz` after `filter`, measured over the second half of a second.
template <class Filter>
double SineGain(double hz, Filter&& filter) {
    double peak = 0.0;
    for (int i = 0; i < sampleRate; ++i) {
        const float y = filter(SineAt(hz * i / sampleRate));
        // The first half second is left out so that the filter's response to the sudden start has
        // died away before the peak is taken.
        if (i > sampleRate / 2) peak = std::max(peak, static_cast<double>(std::abs(y)));
    }
    return peak;
}

TEST(Noise, RepeatsForASeedAndCentresOnZero) {
    Noise a(42), b(42), other(43);
    double sum = 0.0;
    int differs = 0;
    for (int i = 0; i < 20000; ++i) {
        const float x = a.White();
        ASSERT_EQ(x, b.White());
        ASSERT_GE(x, -1.0f);
        ASSERT_LT(x, 1.0f);
        // Two seeds may give the same value now and then by chance, so differences are counted
        // rather than asserted draw by draw.
        differs += x != other.White() ? 1 : 0;
        sum += x;
    }
    EXPECT_GT(differs, 19000);
    EXPECT_NEAR(sum / 20000.0, 0.0, 0.02);
}

TEST(Svf, PassesAndStopsWhereItShould) {
    struct Case {
        const char* what;
        double cutoff, q, probe, low, high;
        // Which output to probe is part of the row, as a pointer to member that the loop calls on
        // its own filter.
        float (Svf::*output)(float);
    };
    // Bounds are on linear gain: 1 passes the sine unchanged and 0 removes it. At its cutoff a
    // second-order low pass has a gain equal to q, so 0.707 falls between 0.66 and 0.75.
    const Case cases[] = {
        {"low pass, an octave-decade below", 1000, 0.707, 100, 0.97, 1.03, &Svf::LowPass},
        {"low pass, a decade above", 1000, 0.707, 10000, 0.0, 0.02, &Svf::LowPass},
        {"high pass, a decade below", 1000, 0.707, 100, 0.0, 0.02, &Svf::HighPass},
        {"high pass, a decade above", 1000, 0.707, 10000, 0.97, 1.03, &Svf::HighPass},
        {"band pass at its centre", 2000, 4.0, 2000, 0.97, 1.03, &Svf::BandPass},
        {"band pass two octaves off", 2000, 4.0, 500, 0.0, 0.1, &Svf::BandPass},
        {"low pass at its cutoff", 1000, 0.707, 1000, 0.66, 0.75, &Svf::LowPass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Svf filter(c.cutoff, c.q);
        const double gain = SineGain(c.probe, [&](float x) { return (filter.*c.output)(x); });
        EXPECT_GE(gain, c.low);
        EXPECT_LE(gain, c.high);
    }
}

TEST(OnePole, IsThreeDecibelsDownAtItsCutoff) {
    OnePole filter(500.0);
    // Three decibels down is a gain of 1 / sqrt(2), about 0.707.
    EXPECT_NEAR(SineGain(500.0, [&](float x) { return filter.LowPass(x); }), 0.707, 0.03);
    OnePole dc(500.0);
    float y = 0.0f;
    // A constant input has no change for a high pass to let through. A tenth of a second is
    // hundreds of time constants at 500 Hz, so the first jump has long faded.
    for (int i = 0; i < sampleRate / 10; ++i) y = dc.HighPass(1.0f);
    EXPECT_NEAR(y, 0.0f, 1e-4f);
}

// Filtering a buffer circularly must give what the filter settles to when the buffer really repeats.
TEST(Circular, MatchesTheSteadyStateOfARepeatingInput) {
    Noise noise(7);
    std::vector<float> period(4410);
    for (float& s : period) s = noise.White();
    Svf ring(300.0, 2.0);
    std::vector<float> circular(period.size());
    Circular(period.size(), [&](std::size_t i, bool write) {
        // The filter has to run whether or not `write` is set, because the passes that are not
        // written bring its state to where the written one starts.
        const float y = ring.BandPass(period[i]);
        if (write) circular[i] = y;
    });
    Svf straight(300.0, 2.0);
    std::vector<float> last(period.size());
    // Each repeat overwrites `last`, so only the sixth is compared, when the start from silence no
    // longer shows.
    for (int repeat = 0; repeat < 6; ++repeat) {
        for (std::size_t i = 0; i < period.size(); ++i) last[i] = straight.BandPass(period[i]);
    }
    for (std::size_t i = 0; i < period.size(); ++i) ASSERT_NEAR(circular[i], last[i], 1e-5f) << i;
}

TEST(Envelope, ShapesStartAtZeroAndMeetTheirMarks) {
    EXPECT_EQ(AttackDecay(-0.1, 0.01, 0.1), 0.0f);
    EXPECT_EQ(AttackDecay(0.0, 0.01, 0.1), 0.0f);
    EXPECT_FLOAT_EQ(AttackDecay(0.005, 0.01, 0.1), 0.5f);
    EXPECT_FLOAT_EQ(AttackDecay(0.01, 0.01, 0.1), 1.0f);
    // 0.11 is the attack of 0.01 plus one decay constant of 0.1, so the level is down to 1/e,
    // about 0.368.
    EXPECT_NEAR(AttackDecay(0.11, 0.01, 0.1), std::exp(-1.0f), 1e-6f);
    EXPECT_EQ(Gate(0.5, 1.0, 2.0, 0.1), 0.0f);
    EXPECT_EQ(Gate(1.0, 1.0, 2.0, 0.1), 0.0f);
    EXPECT_FLOAT_EQ(Gate(1.5, 1.0, 2.0, 0.1), 1.0f);
    EXPECT_NEAR(Gate(2.0, 1.0, 2.0, 0.1), 0.0f, 1e-6f);
    // 1.05 is halfway along a rise that starts at 1.0 and lasts 0.1.
    EXPECT_FLOAT_EQ(SmoothStep(1.05, 1.0, 0.1), 0.5f);
}

TEST(Wave, PansAtEqualPowerAndWrapsOnlyWhenAsked) {
    const std::vector<float> one{1.0f, 1.0f, 1.0f};
    Wave stereo(2, 4);
    // Pan runs from -1, all in channel 0, to the middle at 0, where each channel gets sqrt(0.5)
    // and the squares still add up to 1.
    stereo.AddMono(0, std::vector<float>{1.0f}, 1.0f, -1.0f);
    stereo.AddMono(1, std::vector<float>{1.0f}, 1.0f, 0.0f);
    EXPECT_NEAR(stereo.At(0, 0), 1.0f, 1e-6f);
    EXPECT_NEAR(stereo.At(0, 1), 0.0f, 1e-6f);
    EXPECT_NEAR(stereo.At(1, 0), std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(stereo.At(1, 1), std::sqrt(0.5f), 1e-6f);

    Wave cut(1, 4), wrapped(1, 4);
    // Three samples put at frame 2 of 4 fill frames 2 and 3. The third is dropped, or lands on
    // frame 0 when wrapping.
    cut.AddMono(2, one, 0.5f);
    wrapped.AddMono(2, one, 0.5f, 0.0f, true);
    EXPECT_EQ(cut.Samples(), (std::vector<float>{0.0f, 0.0f, 0.5f, 0.5f}));
    EXPECT_EQ(wrapped.Samples(), (std::vector<float>{0.5f, 0.0f, 0.5f, 0.5f}));

    wrapped.NormalizeTo(0.8f);
    EXPECT_FLOAT_EQ(wrapped.Peak(), 0.8f);
    Wave silent(1, 4);
    // Silence has no peak to scale from, so it must stay zero rather than turn into a division by
    // zero.
    silent.NormalizeTo(0.8f);
    EXPECT_EQ(silent.Peak(), 0.0f);
}

TEST(Instruments, LeaveOutPartialsAboveTheAudibleBand) {
    const Partial fundamentalOnly[] = {{1.0, 1.0f, 0.5}};
    const Partial withAnAlias[] = {{1.0, 1.0f, 0.5}, {3.0, 1.0f, 0.5}};
    // The extra partial would sound at 3 x 9000 = 27000 Hz, above half the sample rate, where it
    // would fold back as a false tone. Equal samples show it adds nothing at all.
    EXPECT_EQ(Struck(9000.0, 0.05, fundamentalOnly, 0.001), Struck(9000.0, 0.05, withAnAlias, 0.001));
    const auto bell = Bell(440.0, 0.5);
    EXPECT_EQ(bell.front(), 0.0f);
    EXPECT_LT(std::abs(bell.back()), 1e-3f);
}

TEST(ClipStats, MeasuresLevelsLengthAndTheSeam) {
    Wave wave(2, sampleRate / 2);
    for (std::size_t i = 0; i < wave.Frames(); ++i) {
        wave.At(i, 0) = 0.5f * SineAt(100.0 * i / sampleRate);
        wave.At(i, 1) = 0.0f;
    }
    // This one sample makes both steps: 0 to -0.25 inside the clip, and -0.25 back to 0 across the
    // seam. The quiet 100 Hz sine moves by less than 0.01 a frame.
    wave.At(wave.Frames() - 1, 1) = -0.25f;
    const ClipStats stats = Measure(wave);
    EXPECT_DOUBLE_EQ(stats.seconds, 0.5);
    EXPECT_NEAR(stats.peak, 0.5f, 1e-4f);
    // One division by sqrt(2) turns the sine's peak into its RMS; the other is for the silent
    // second channel, which halves the mean square. The result is 0.25.
    EXPECT_NEAR(stats.rms, 0.5f / std::sqrt(2.0f) / std::sqrt(2.0f), 1e-3f);
    EXPECT_FLOAT_EQ(stats.seamStep, 0.25f);
    EXPECT_FLOAT_EQ(stats.largestStep, 0.25f);
    EXPECT_DOUBLE_EQ(Dbfs(1.0f), 0.0);
    EXPECT_NEAR(Dbfs(0.5f), -6.02, 0.01);
    // Silence reads as a floor of -120, not as minus infinity.
    EXPECT_EQ(Dbfs(0.0f), -120.0);
}

}  // namespace
}  // namespace yuki::synth
