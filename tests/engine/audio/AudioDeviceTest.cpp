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
        _previous = current != nullptr ? current : "";
        setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    }
    ~NoSoundDriver() { setenv("SDL_AUDIODRIVER", _previous.c_str(), 1); }

  private:
    std::string _previous;
};

TEST(AudioDevice, OpensOnTheDummyDriverWithItsPool) {
    AudioDevice device(AudioDevice::Settings{.frequency = 44100, .oneShotChannels = 6});
    ASSERT_TRUE(device.IsOpen());
    EXPECT_EQ(device.Frequency(), 44100);
    EXPECT_EQ(device.OneShotChannels(), 6);
    EXPECT_EQ(device.BytesPerSecond(), 44100 * 2 * 2);
}

TEST(AudioDevice, WithoutADeviceSaysSoOnceAndEverythingIsQuiet) {
    NoSoundDriver noDriver;
    Log::Clear();
    AudioDevice device;
    EXPECT_FALSE(device.IsOpen());
    EXPECT_EQ(ErrorLines(), 1);

    SoundBank bank(device, YUKI_SOUND_DIR);
    const AudioClip& clip = bank.Get("title");
    EXPECT_TRUE(clip.IsSilent());
    OneShotPool pool(device);
    EXPECT_EQ(pool.PlayOneShot(clip), -1);
    EXPECT_EQ(pool.PlayingCount(), 0);
    LoopChannel field(device, AudioDevice::fieldChannel);
    field.PlayLoop(clip);
    field.SetVolume(0.5f);
    field.Pause();
    field.Resume();
    EXPECT_FALSE(field.IsPlaying());
    field.Stop();
    device.SetMuted(true);
    pool.StopAll();
    EXPECT_EQ(ErrorLines(), 1);
}

TEST(AudioDevice, ASecondDeviceStaysClosedAndLeavesTheFirstWorking) {
    AudioDevice first;
    ASSERT_TRUE(first.IsOpen());
    {
        AudioDevice second;
        EXPECT_FALSE(second.IsOpen());
    }
    SoundBank bank(first, YUKI_SOUND_DIR);
    LoopChannel field(first, AudioDevice::fieldChannel);
    field.PlayLoop(bank.Get("field"));
    EXPECT_TRUE(field.IsPlaying());
}

}  // namespace
}  // namespace yuki
