/*
 * Plays sounds through AudioSource components and a MixerOutput, then asks SDL_mixer itself what
 * each channel is doing. Each test opens a device, builds the output on it, installs that output
 * for AudioSource as a whole and then creates a World for its sources. Leaving runs the other way
 * round: the World's scope closes first, then the output is uninstalled, and the output and device
 * are destroyed last.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/sdl/audio/MixerOutput.h"
#include "engine/scene/SoundMix.h"

namespace yuki {
namespace {

TEST(MixerOutput, LoopingSourcesTakeTheTwoLoopChannelsAndGiveThemBack) {
    AudioDevice device;
    ASSERT_TRUE(device.isOpen());
    MixerOutput output(device, YUKI_SOUND_DIR);
    AudioSource::SetOutput(&output);
    {
        World world;
        auto loopSource = [](const char* name, const char* clip) -> AudioSource& {
            auto& s = GameObject::Create(name).AddComponent<AudioSource>();
            s.clip = clip;
            s.loop = true;
            s.Play();
            return s;
        };
        AudioSource& field = loopSource("field", "field");
        loopSource("music", "title");
        EXPECT_TRUE(Mix_Playing(AudioDevice::kFieldChannel));
        EXPECT_TRUE(Mix_Playing(AudioDevice::kMusicChannel));
        loopSource("third", "field");
        // Two loops already hold both channels, so the third is refused with a log line and does
        // not push one of them out.
        EXPECT_TRUE(Log::Contains("audio: no free loop channel for field"));

        field.gameObject().SetActive(false);
        EXPECT_FALSE(Mix_Playing(AudioDevice::kFieldChannel)) << "hiding the source stops its loop";
        AudioSource& again = loopSource("again", "field");
        EXPECT_TRUE(Mix_Playing(AudioDevice::kFieldChannel)) << "the freed channel is taken again";

        again.PlayOneShot("get");
        again.PlayOneShot("button");
        int shots = 0;
        for (int c = AudioDevice::kFirstOneShotChannel; c < AudioDevice::kFirstOneShotChannel + 16; ++c)
            shots += Mix_Playing(c) ? 1 : 0;
        EXPECT_EQ(shots, 2);
        // Stopping a source ends the effects it started as well as its loop, which the second
        // count shows.
        again.Stop();
        shots = 0;
        for (int c = AudioDevice::kFirstOneShotChannel; c < AudioDevice::kFirstOneShotChannel + 16; ++c)
            shots += Mix_Playing(c) ? 1 : 0;
        EXPECT_EQ(shots, 0);
    }
    // The installed pointer refers to a local, so it is cleared after the World has gone and
    // before the output is destroyed.
    AudioSource::SetOutput(nullptr);
}

// The volume the mixer plays a channel at, 0..128.
int ChannelVolume(int channel) { return Mix_Volume(channel, -1); }

TEST(MixerOutput, ThePlayersLevelsReachSoundsAlreadyPlayingAndTheNextOnes) {
    AudioDevice device;
    ASSERT_TRUE(device.isOpen());
    MixerOutput output(device, YUKI_SOUND_DIR);
    AudioSource::SetOutput(&output);
    {
        World world;
        auto& field = GameObject::Create("field").AddComponent<AudioSource>();
        field.clip = "field";
        field.loop = true;
        field.SetVolume(0.5f);
        field.Play();
        field.PlayOneShot("ED");
        // With nothing else sounding, the first effect takes the first one-shot channel. The later
        // one lands on shot + 1 because this one is still playing.
        const int shot = AudioDevice::kFirstOneShotChannel;
        ASSERT_TRUE(Mix_Playing(shot));
        EXPECT_EQ(ChannelVolume(AudioDevice::kFieldChannel), 64);
        EXPECT_EQ(ChannelVolume(shot), 64);

        // A channel's volume is 128 times the source's volume times the level for its kind. The
        // loop gets 128 * 0.5 * 0.5 = 32 and the effect 128 * 0.5 * 0.25 = 16.
        SoundMix::Set({.effects = 0.25f, .loops = 0.5f});
        EXPECT_EQ(ChannelVolume(AudioDevice::kFieldChannel), 32) << "the loop's own volume times the level";
        EXPECT_EQ(ChannelVolume(shot), 16) << "an effect already sounding follows too";
        field.SetVolume(1.0f);
        EXPECT_EQ(ChannelVolume(AudioDevice::kFieldChannel), 64)
            << "the clock's volume changes stay under the level";
        // Muting wins over the levels, which are passed unchanged here so that nothing else can
        // explain the zeros.
        SoundMix::Set({.effects = 0.25f, .loops = 0.5f, .muted = true});
        EXPECT_EQ(ChannelVolume(AudioDevice::kFieldChannel), 0);
        EXPECT_EQ(ChannelVolume(shot), 0);
        field.PlayOneShot("get");
        EXPECT_EQ(ChannelVolume(shot + 1), 0) << "a new effect starts silent while muted";
        SoundMix::Set({});
        EXPECT_EQ(ChannelVolume(AudioDevice::kFieldChannel), 128);
        // This effect began at 0 while muted, yet it rises to full: the source's volume of 1.0 was
        // kept for it and is applied again with the new levels.
        EXPECT_EQ(ChannelVolume(shot + 1), 128);
    }
    AudioSource::SetOutput(nullptr);
}

TEST(MixerOutput, SuspendingHoldsWhatSoundsAndResumingLeavesTheGamesOwnPauseAlone) {
    AudioDevice device;
    ASSERT_TRUE(device.isOpen());
    MixerOutput output(device, YUKI_SOUND_DIR);
    AudioSource::SetOutput(&output);
    {
        World world;
        auto loop = [](const char* name, const char* clip) -> AudioSource& {
            auto& s = GameObject::Create(name).AddComponent<AudioSource>();
            s.clip = clip;
            s.loop = true;
            s.Play();
            return s;
        };
        AudioSource& field = loop("field", "field");
        loop("music", "title").PlayOneShot("ED");
        // Paused before the suspension, so that resuming has to tell a pause made by the game from
        // one made by the device.
        field.Pause();
        device.SetSuspended(true);
        for (int channel :
             {AudioDevice::kFieldChannel, AudioDevice::kMusicChannel, AudioDevice::kFirstOneShotChannel})
            EXPECT_TRUE(Mix_Paused(channel)) << "channel " << channel;
        device.SetSuspended(false);
        EXPECT_TRUE(Mix_Paused(AudioDevice::kFieldChannel)) << "the game had paused the field sound itself";
        EXPECT_FALSE(Mix_Paused(AudioDevice::kMusicChannel));
        EXPECT_FALSE(Mix_Paused(AudioDevice::kFirstOneShotChannel));
        // Mix_Playing is also true for a paused channel, so it takes this together with the
        // Mix_Paused check above to show that the effect really carries on.
        EXPECT_TRUE(Mix_Playing(AudioDevice::kFirstOneShotChannel));
    }
    AudioSource::SetOutput(nullptr);
}

}  // namespace
}  // namespace yuki
