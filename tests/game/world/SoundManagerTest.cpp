/*
 * Checks the sound manager through a recorder that notes each audio call as a line of source and
 * action. One source plays single shots and the other loops the wind, which starts as soon as the
 * manager is built; tests therefore clear the recorder after building when that first line is not
 * their subject.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/world/SoundManager.h"
#include "tests/support/AudioRecorder.h"

namespace yuki {
namespace {

class SoundManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        // A fixed seed makes the footstep mix the same on every run.
        Random::Seed(3);
    }

    test::AudioRecorder out;
};

TEST_F(SoundManagerTest, ClipsAreNamedLikeTheirEnumerationAndBadNumbersAreIgnored) {
    World world;
    SoundManager& sound = BuildSoundManager();
    out.Clear();
    sound.PlayOnShotAudio(OneShotAudioName::button);
    sound.PlayOnShotAudio(OneShotAudioName::endsound);
    // A plain number works like a name: 13 plays ED, while 15 and -1 leave no line at all.
    sound.PlayOnShotAudio(13);
    sound.PlayOnShotAudio(15);
    sound.PlayOnShotAudio(-1);
    EXPECT_EQ(out.bySource,
              (std::vector<std::string>{"OneShotAudio: shot button", "OneShotAudio: shot endsound",
                                        "OneShotAudio: shot ED"}));
}

TEST_F(SoundManagerTest, PauseHoldsTheFieldSoundOnlyAndSwitchingOffSilencesBoth) {
    World world;
    SoundManager& sound = BuildSoundManager();
    EXPECT_EQ(out.bySource, (std::vector<std::string>{"FieldAudio: loop field"}))
        << "the wind plays by itself";
    out.Clear();
    sound.PlayOnShotAudio(OneShotAudioName::get);
    sound.PauseAllSounds();
    // A shot played during the pause still sounds, and only the field source gets pause and
    // resume.
    sound.PlayOnShotAudio(OneShotAudioName::call);
    sound.UnpauseAllSounds();
    EXPECT_EQ(out.bySource, (std::vector<std::string>{"OneShotAudio: shot get", "FieldAudio: pause",
                                                      "OneShotAudio: shot call", "FieldAudio: resume"}));
    out.Clear();
    sound.TurnAudioSwitch(false);
    // This shot leaves no line because sound is off. Switching on again starts the wind loop anew
    // instead of resuming it.
    sound.PlayOnShotAudio(OneShotAudioName::get);
    sound.TurnAudioSwitch(true);
    EXPECT_EQ(out.bySource, (std::vector<std::string>{"OneShotAudio: stop shots", "FieldAudio: stop shots",
                                                      "FieldAudio: stop loop", "FieldAudio: loop field"}));
}

TEST_F(SoundManagerTest, FootstepsAreAnEvenRandomMix) {
    World world;
    SoundManager& sound = BuildSoundManager();
    out.Clear();
    for (int i = 0; i < 1000; ++i) sound.WalkSound();
    std::map<std::string, int> count;
    int repeats = 0;
    for (std::size_t i = 0; i < out.bySource.size(); ++i) {
        ++count[out.bySource[i]];
        if (i > 0 && out.bySource[i] == out.bySource[i - 1]) ++repeats;
    }
    ASSERT_EQ(count.size(), 2u);
    EXPECT_NEAR(count["OneShotAudio: shot walk1"], 500, 60);
    EXPECT_NEAR(count["OneShotAudio: shot walk2"], 500, 60);
    // A fair choice repeats the previous clip about half the time, so near 500 of 999 pairs.
    // Strict alternation would give 0 and a stuck choice 999. The margin of 60 is almost four
    // standard deviations of about 16.
    EXPECT_NEAR(repeats, 500, 60) << "neither alternating nor stuck";
}

TEST_F(SoundManagerTest, TheFirstManagerOutlivesSceneLoadsAndALaterCopyStaysSilent) {
    World world;
    world.RegisterScene("GameScene", [] { BuildSoundManager(); });
    world.RegisterScene("TitleScene", [] {});
    world.LoadSceneNow("GameScene");
    SoundManager* first = SoundManager::instance();
    ASSERT_NE(first, nullptr);
    world.LoadSceneNow("TitleScene");
    EXPECT_EQ(SoundManager::instance(), first);
    // The wind is stopped and the record cleared before the scene loads again, so a loop started
    // by the second manager would be the only thing to show up.
    first->StopOneShotAudio();
    first->StopFieldAudio();
    out.Clear();
    world.LoadSceneNow("GameScene");
    EXPECT_EQ(SoundManager::instance(), first);
    EXPECT_TRUE(out.bySource.empty()) << "no second wind";
    // The surviving manager must still command its sources after the copy was turned away.
    first->TurnAudioSwitch(false);
    first->TurnAudioSwitch(true);
    first->ChangeFieldSoundVolume(0.5f);
    EXPECT_EQ(out.bySource.back(), "FieldAudio: volume 0.500000");
    EXPECT_FLOAT_EQ(first->fieldAudioSource->volume(), 0.5f);
}

}  // namespace
}  // namespace yuki
