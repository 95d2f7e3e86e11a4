#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include "engine/audio/MixerOutput.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace yuki {
namespace {

TEST(MixerOutput, LoopingSourcesTakeTheTwoLoopChannelsAndGiveThemBack) {
    AudioDevice device;
    ASSERT_TRUE(device.IsOpen());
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
        EXPECT_TRUE(Mix_Playing(AudioDevice::fieldChannel));
        EXPECT_TRUE(Mix_Playing(AudioDevice::musicChannel));
        loopSource("third", "field");
        EXPECT_TRUE(Log::Contains("audio: no free loop channel for field"));

        field.gameObject().SetActive(false);
        EXPECT_FALSE(Mix_Playing(AudioDevice::fieldChannel)) << "hiding the source stops its loop";
        AudioSource& again = loopSource("again", "field");
        EXPECT_TRUE(Mix_Playing(AudioDevice::fieldChannel)) << "the freed channel is taken again";

        again.PlayOneShot("get");
        again.PlayOneShot("button");
        int shots = 0;
        for (int c = AudioDevice::firstOneShotChannel; c < AudioDevice::firstOneShotChannel + 16; ++c)
            shots += Mix_Playing(c) ? 1 : 0;
        EXPECT_EQ(shots, 2);
        again.Stop();
        shots = 0;
        for (int c = AudioDevice::firstOneShotChannel; c < AudioDevice::firstOneShotChannel + 16; ++c)
            shots += Mix_Playing(c) ? 1 : 0;
        EXPECT_EQ(shots, 0);
    }
    AudioSource::SetOutput(nullptr);
}

}  // namespace
}  // namespace yuki
