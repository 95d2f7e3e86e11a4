/*
 * Tests the sound bank, the one-shot pool and the two loop channels together on one open device.
 * Clips come from the bank by name and go to the pool or to a loop channel, and the outcome is
 * read both from those objects and from SDL_mixer's own channel state. Every test gets a fresh
 * fixture, so channels, volumes and muting do not carry over through these objects.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/sdl/audio/AudioDevice.h"
#include "engine/platform/sdl/audio/LoopChannel.h"
#include "engine/platform/sdl/audio/OneShotPool.h"
#include "engine/platform/sdl/audio/SoundBank.h"

namespace yuki {
namespace {

// Small, so that a fifth sound is enough to overflow the pool.
constexpr int poolSize = 4;

// Seconds of audio in a 16-bit PCM WAV file, from its own header.
double FileSeconds(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> header(44);
    file.read(reinterpret_cast<char*>(header.data()), 44);
    // Starts at the last byte and shifts the earlier ones in below it, which undoes little-endian
    // order: 44 AC 00 00 becomes 0x0000AC44, or 44100.
    const auto le = [&](int at, int bytes) {
        std::uint32_t v = 0;
        for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | header[at + i];
        return v;
    };
    // Data size over bytes per second. This relies on the plain 44-byte header, where the two
    // stand at offsets 40 and 28; 352800 bytes at 176400 a second are 2 seconds.
    return static_cast<double>(le(40, 4)) / le(28, 4);
}

// The order of the members matters: the device is constructed first and destroyed last, and the
// others are all built from it.
class Playback : public ::testing::Test {
  protected:
    AudioDevice device{AudioDevice::Settings{.frequency = 44100, .oneShotChannels = poolSize}};
    SoundBank bank{device, YUKI_SOUND_DIR};
    OneShotPool pool{device};
    LoopChannel field{device, AudioDevice::kFieldChannel};
    LoopChannel music{device, AudioDevice::kMusicChannel};

    // Long enough that nothing ends on its own while a test looks at it.
    const AudioClip& Long() { return bank.Get("title"); }

    // A fatal failure in SetUp makes gtest skip the test body, so the tests can take an open
    // device for granted.
    void SetUp() override { ASSERT_TRUE(device.isOpen()); }
};

TEST_F(Playback, EveryGeneratedClipLoadsWithItsFileLength) {
    // One-shots in the game's sound-name order, then the two loops.
    const char* names[] = {"button",      "call",  "fired",    "fish",  "fishing", "helicopter",
                           "inspiration", "walk1", "walk2",    "get",   "dig",     "split",
                           "firewood",    "ED",    "endsound", "field", "title"};
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const AudioClip& clip = bank.Get(name);
        ASSERT_FALSE(clip.isSilent());
        EXPECT_NEAR(clip.seconds(), FileSeconds(std::string(YUKI_SOUND_DIR) + "/" + name + ".wav"), 0.001);
    }
}

TEST_F(Playback, AMissingClipIsSilentAndLoggedOnce) {
    // Emptied first so that the size check below counts the lines of this test alone.
    Log::Clear();
    const AudioClip& first = bank.Get("no_such_clip");
    const AudioClip& again = bank.Get("no_such_clip");
    EXPECT_TRUE(first.isSilent());
    // The same address both times shows that the miss is remembered, which is why the second
    // request adds no log line.
    EXPECT_EQ(&first, &again);
    EXPECT_TRUE(Log::Contains("audio: clip missing: " + (bank.directory() / "no_such_clip.wav").string()));
    EXPECT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(pool.PlayOneShot(first), -1);
    field.PlayLoop(first);
    EXPECT_FALSE(field.isPlaying());
}

TEST_F(Playback, ThePoolOverlapsOneShotsAndTheEarliestGivesWay) {
    field.PlayLoop(bank.Get("field"));
    std::vector<int> channels;
    for (int i = 0; i < poolSize; ++i) channels.push_back(pool.PlayOneShot(Long()));
    // A set drops repeats, so its size proves that the four sounds went to four different
    // channels.
    EXPECT_EQ(std::set<int>(channels.begin(), channels.end()).size(), static_cast<std::size_t>(poolSize));
    for (int c : channels) {
        EXPECT_GE(c, AudioDevice::kFirstOneShotChannel);
        EXPECT_LT(c, AudioDevice::kFirstOneShotChannel + poolSize);
    }
    EXPECT_EQ(pool.playingCount(), poolSize);

    // The pool is full, so the oldest sound is replaced. Channel 0 of the list then holds the
    // newest one, and the next call must move on to channels[1].
    EXPECT_EQ(pool.PlayOneShot(Long()), channels[0]);
    EXPECT_EQ(pool.PlayOneShot(Long()), channels[1]);
    EXPECT_EQ(pool.playingCount(), poolSize);
    EXPECT_TRUE(field.isPlaying());

    pool.StopAll();
    EXPECT_EQ(pool.playingCount(), 0);
    EXPECT_TRUE(field.isPlaying());
}

TEST_F(Playback, VolumesReachTheMixerHeldToRange) {
    struct Case {
        float volume;
        int mixer;
    };
    // Within range the mixer value is 128 times the volume, so 0.25 gives 32. Values outside are
    // held to the nearest end, and NaN becomes silence.
    const Case cases[] = {{1.0f, 128},
                          {0.5f, 64},
                          {0.25f, 32},
                          {0.0f, 0},
                          {2.0f, 128},
                          {-1.0f, 0},
                          {std::numeric_limits<float>::quiet_NaN(), 0}};
    field.PlayLoop(bank.Get("field"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        // Seven long sounds go through four channels, so from the fifth on a channel is reused and
        // must not keep the volume of the sound before.
        const int channel = pool.PlayOneShot(Long(), c.volume);
        ASSERT_GE(channel, 0);
        EXPECT_EQ(Mix_Volume(channel, -1), c.mixer);
        field.SetVolume(c.volume);
        EXPECT_EQ(Mix_Volume(AudioDevice::kFieldChannel, -1), c.mixer);
        // The getter reports the volume after it was held to range: 1.0 for a request of 2.0, 0
        // for -1.0.
        EXPECT_FLOAT_EQ(field.volume(), c.mixer / 128.0f);
    }
}

TEST_F(Playback, TheFieldLoopPausesAloneAndKeepsItsVolumeAcrossPlays) {
    // Set while nothing is playing, so the value has to wait in the channel until PlayLoop.
    field.SetVolume(0.25f);
    field.PlayLoop(bank.Get("field"));
    EXPECT_EQ(Mix_Volume(AudioDevice::kFieldChannel, -1), 32);
    const int oneShot = pool.PlayOneShot(Long());
    music.PlayLoop(Long());

    field.Pause();
    EXPECT_TRUE(field.isPaused());
    EXPECT_FALSE(field.isPlaying());
    EXPECT_EQ(pool.playingCount(), 1);
    EXPECT_EQ(Mix_Paused(oneShot), 0);
    EXPECT_TRUE(music.isPlaying());

    field.Resume();
    EXPECT_TRUE(field.isPlaying());
    field.Pause();
    // Starting a loop on a paused channel must lift the pause too, or the new loop would stay
    // silent.
    field.PlayLoop(bank.Get("field"));
    EXPECT_TRUE(field.isPlaying());

    field.Stop();
    EXPECT_FALSE(field.isPlaying());
    EXPECT_FALSE(field.isPaused());
    EXPECT_TRUE(music.isPlaying());
}

TEST_F(Playback, MutingSilencesEverythingAndDropsNewOneShots) {
    field.PlayLoop(bank.Get("field"));
    pool.PlayOneShot(Long());
    device.SetMuted(true);
    EXPECT_EQ(Mix_MasterVolume(-1), 0);
    EXPECT_EQ(pool.playingCount(), 0);
    EXPECT_EQ(pool.PlayOneShot(Long()), -1);
    // The loop runs on unheard while one-shots are dropped, so unmuting brings back the loop but
    // no stale effects.
    EXPECT_TRUE(field.isPlaying());

    device.SetMuted(false);
    EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME);
    EXPECT_GE(pool.PlayOneShot(Long()), 0);
}

}  // namespace
}  // namespace yuki
