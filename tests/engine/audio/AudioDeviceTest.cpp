/*
 * Checks how an AudioDevice opens, and that the bank, the pool and the loop channel built on it
 * stay usable when it does not. NoSoundDriver makes opening fail through the environment, and
 * ErrorLines counts the complaints in the shared log. The device opens as it is constructed, so
 * the driver has to be changed and the log cleared before that.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/sdl/audio/AudioDevice.h"
#include "engine/platform/sdl/audio/LoopChannel.h"
#include "engine/platform/sdl/audio/OneShotPool.h"
#include "engine/platform/sdl/audio/SoundBank.h"

namespace yuki {
namespace {

long ErrorLines() {
    const auto& lines = Log::Lines();
    return std::count_if(lines.begin(), lines.end(),
                         [](const Log::Line& l) { return l.level == Log::Level::Error; });
}

// Points SDL at a driver that does not exist for the test's length, so opening fails as on a machine
// without sound.
class NoSoundDriver {
  public:
    NoSoundDriver() {
        const char* current = std::getenv("SDL_AUDIODRIVER");
        // Copied into a string at once, because the setenv that follows may invalidate the pointer
        // getenv returned.
        _previous = current != nullptr ? current : "";
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    }
    ~NoSoundDriver() { setenv("SDL_AUDIODRIVER", _previous.c_str(), 1); }

  private:
    std::string _previous;
};

TEST(AudioDevice, OpensOnTheDummyDriverWithItsPool) {
    AudioDevice device(AudioDevice::Settings{.frequency = 44100, .oneShotChannels = 6});
    ASSERT_TRUE(device.isOpen());
    EXPECT_EQ(device.frequency(), 44100);
    EXPECT_EQ(device.oneShotChannels(), 6);
    // Four bytes for each of 44100 frames, 176400 in a second.
    EXPECT_EQ(device.bytesPerSecond(), 44100 * 2 * 2);
}

TEST(AudioDevice, WithoutADeviceSaysSoOnceAndEverythingIsQuiet) {
    NoSoundDriver noDriver;
    Log::Clear();
    AudioDevice device;
    EXPECT_FALSE(device.isOpen());
    EXPECT_EQ(ErrorLines(), 1);

    SoundBank bank(device, YUKI_SOUND_DIR);
    const AudioClip& clip = bank.Get("title");
    EXPECT_TRUE(clip.isSilent());
    OneShotPool pool(device);
    EXPECT_EQ(pool.PlayOneShot(clip), -1);
    EXPECT_EQ(pool.playingCount(), 0);
    LoopChannel field(device, AudioDevice::kFieldChannel);
    field.PlayLoop(clip);
    field.SetVolume(0.5f);
    field.Pause();
    field.Resume();
    EXPECT_FALSE(field.isPlaying());
    field.Stop();
    device.SetMuted(true);
    pool.StopAll();
    // Still the one line from opening: none of the calls above may add an error of its own.
    EXPECT_EQ(ErrorLines(), 1);
}

TEST(AudioDevice, ASecondDeviceStaysClosedAndLeavesTheFirstWorking) {
    AudioDevice first;
    ASSERT_TRUE(first.isOpen());
    {
        AudioDevice second;
        // The inner scope destroys the second device before the first is used, so this also covers
        // what its destructor does to the shared mixer.
        EXPECT_FALSE(second.isOpen());
    }
    SoundBank bank(first, YUKI_SOUND_DIR);
    LoopChannel field(first, AudioDevice::kFieldChannel);
    field.PlayLoop(bank.Get("field"));
    EXPECT_TRUE(field.isPlaying());
}

}  // namespace
}  // namespace yuki
