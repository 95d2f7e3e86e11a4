/*
 * Builds the pop-ups over a bare main canvas, presses their buttons and checks what shows, what is
 * saved and which scene loads. The two scenes are mere counters, so a load is seen as a number
 * going up. A restart passes through the alert box: its yes button lets the fade begin, and the
 * deletion and the load follow when the screen is black. The player's settings take another path,
 * from a button straight to the sound mix, the dialogue and the store.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/scene/SoundMix.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TapRouter.h"
#include "game/foundation/SaveDataManager.h"
#include "game/foundation/SaveKeys.h"
#include "game/ui/Dialogue.h"
#include "game/ui/PlayerSettings.h"
#include "game/ui/PopUpsBuilder.h"
#include "game/world/ScreenManager.h"
#include "tests/support/Canvases.h"
#include "tests/support/Frames.h"

namespace yuki {
namespace {

using test::ScreenCanvas;
using test::StepFrames;

// Weighs the channels as Rec. 709 does, green most; the weights add up to 1, so white gives 1 and
// black 0. Used only to tell which half of the mute switch is the brighter.
float Luminance(const Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

class PopUps : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        // Both builders capture the fixture and only count, so the pop-ups built below stay usable
        // after a scene change.
        world.RegisterScene("GameScene", [this] { ++gameSceneLoads; });
        world.RegisterScene("TitleScene", [this] { ++titleSceneLoads; });
        GameObject& main = ScreenCanvas("MainUICanvas");
        screen = &BuildScreenManager(main.AddComponent<CanvasGroup>());
        auto& save = GameObject::Create("SaveDataManager").AddComponent<SaveDataManager>();
        // The restart deletes its keys through this manager, so it must point at the store the
        // tests look into.
        save.store = &store;
        // Three pages, so the page indices run from 0 to 2.
        BuildPopUps(ScreenCanvas("PopUpCanvas"), main, {{"一", "a"}, {"二", "b"}, {"三", "c"}});
        explain = ExplainDialogue::instance();
        alert = AlertDialogue::instance();
        setting = SettingPanel::instance();
        Frames(31);  // past the scene's opening fade
    }
    void Frames(int n) { StepFrames(world, n); }
    // The indices of the explanation pages on screen.
    std::vector<int> ShownPages() const {
        std::vector<int> shown;
        // Asks for activeInHierarchy rather than the page's own flag, so a page inside a closed
        // panel doesn't count and the result is empty.
        for (std::size_t i = 0; i < explain->_contents.size(); ++i)
            if (explain->_contents[i]->activeInHierarchy()) shown.push_back(static_cast<int>(i));
        return shown;
    }
    void SaveEveryKey() {
        // The value 1 stands in for every play key whatever type the game keeps there, since these
        // tests look only at which keys exist. With the three keys below, the store holds 17.
        for (auto key : SaveKeys::playThrough) store.Save(key, SaveValue{std::int32_t{1}});
        store.Save(SaveKeys::EndingFlagList, SaveValue{BoolList{true, false}});
        store.Save(SaveKeys::SurvivedFlag, SaveValue{true});
        store.Save(SaveKeys::TitleSceneButton, SaveValue{std::int32_t{0}});
    }

    World world;
    MemorySaveStore store;
    ScreenManager* screen = nullptr;
    ExplainDialogue* explain = nullptr;
    AlertDialogue* alert = nullptr;
    SettingPanel* setting = nullptr;
    int gameSceneLoads = 0;
    int titleSceneLoads = 0;
};

TEST_F(PopUps, ExplanationPagesStopAtBothEndsAndReopenWhereLeft) {
    EXPECT_FALSE(explain->explainDialoguePanel->activeInHierarchy());
    EXPECT_EQ(ShownPages(), std::vector<int>{});
    explain->ShowExplainDialogue();
    EXPECT_EQ(ShownPages(), std::vector<int>{0});
    // Each step: the button (true for next) and the page shown after it.
    const std::pair<bool, int> steps[] = {{false, 0}, {true, 1}, {true, 2}, {true, 2}, {false, 1}, {true, 2}};
    // Starting from page 0, previous stays at 0, next goes to 1 and 2, a further next stays at 2,
    // previous goes back to 1 and next to 2. Both ends hold instead of wrapping round.
    for (auto [next, page] : steps) {
        next ? explain->PushNextButton() : explain->PushPreviousButton();
        EXPECT_EQ(ShownPages(), std::vector<int>{page});
    }
    explain->CloseExplainDialogue();
    EXPECT_FALSE(explain->rayCastGuard->activeInHierarchy());
    explain->ShowExplainDialogue();
    EXPECT_EQ(ShownPages(), std::vector<int>{2});
}

TEST_F(PopUps, AnOpenPopUpTakesEveryTapOffTheScreenBehindIt) {
    int behind = 0;
    GameObject& field = GameObject::Create("Field", world.Find("MainUICanvas"));
    // Stretched over the whole main canvas, so the tapped point lies on this button whenever
    // nothing covers it.
    field.AddComponent<RectTransform>().Stretch();
    field.AddComponent<Image>();
    field.AddComponent<Button>().AddListener([&behind] { ++behind; });
    TapRouter router(world);
    explain->ShowExplainDialogue();
    router.TapAt({540, 300});
    EXPECT_EQ(behind, 0);
    explain->CloseExplainDialogue();
    // The same point as before, now with the pop-up closed: the count of 1 proves that the first
    // tap was held back and did not simply miss.
    router.TapAt({540, 300});
    EXPECT_EQ(behind, 1);
}

TEST_F(PopUps, RestartAsksThenErasesThePlayOnlyOnceTheScreenIsBlack) {
    SaveEveryKey();
    setting->ShowSettingPanel();
    setting->StartFromFirst();
    EXPECT_EQ(alert->text->text, "現在プレイ中のデータを上書きして、最初から始めます");
    alert->PushYesButton();
    // The box closes at once, while the deletion still waits for the fade.
    EXPECT_FALSE(alert->alertDialoguePanel->activeInHierarchy());
    // Just short of the fade's end; the two frames further down make 31 and carry it over.
    Frames(29);
    EXPECT_LT(screen->fader->alpha, 1.0f);
    EXPECT_EQ(store.Keys().size(), 17u) << "nothing deleted before the fade is over";
    EXPECT_EQ(gameSceneLoads, 0);
    Frames(2);
    // Keys come back sorted by name. The play's keys are gone, while the endings, the survival and
    // the title's marker stay.
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"EndingFlagList", "SurvivedFlag", "TitleSceneButton"}));
    EXPECT_EQ(gameSceneLoads, 1);
    EXPECT_EQ(world.sceneName(), "GameScene");
}

TEST_F(PopUps, DecliningTheRestartLeavesTheSaveAndTheScreenAlone) {
    SaveEveryKey();
    setting->StartFromFirst();
    alert->PushNoButton();
    // About twice the length of a fade, so a restart set off by mistake would have deleted keys
    // and loaded the scene by now.
    Frames(60);
    EXPECT_EQ(store.Keys().size(), 17u);
    EXPECT_FALSE(screen->fader->gameObject().activeSelf());
    EXPECT_EQ(gameSceneLoads, 0);
    EXPECT_TRUE(alert->text->text.empty());
    // A later confirmation runs only its own callback: the declined one was dropped.
    int runs = 0;
    // Uses the same box again with a harmless callback. If the declined restart were still held,
    // the yes button would run it too and the store would lose its 17 keys.
    alert->ShowAlertDialogue("?", [&runs] { ++runs; });
    alert->PushYesButton();
    Frames(60);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(store.Keys().size(), 17u);
}

TEST_F(PopUps, BackToTheTitleKeepsTheSaveAndLoadsTheTitleAfterTheFade) {
    SaveEveryKey();
    setting->GotoTitleScene();
    Frames(29);
    EXPECT_EQ(titleSceneLoads, 0);
    Frames(2);
    EXPECT_EQ(titleSceneLoads, 1);
    EXPECT_EQ(store.Keys().size(), 17u);
}

TEST_F(PopUps, AnAnswerWithoutAPictureShowsTheTextAlone) {
    auto* answer = AnswerDialogue::instance();
    answer->ShowAnswerDialogue("答え", "北へ三つ", "");
    EXPECT_TRUE(answer->answerDialoguePanel->activeInHierarchy());
    EXPECT_FALSE(answer->_answerImage->gameObject().activeSelf());
    EXPECT_EQ(answer->_contents->text, "北へ三つ");
    // Shown again without closing in between, so the box must bring back the image object that the
    // first call left switched off.
    answer->ShowAnswerDialogue("答え", "地図", "quiz2map");
    EXPECT_TRUE(answer->_answerImage->gameObject().activeInHierarchy());
    answer->CloseAnswerDialogue();
    EXPECT_FALSE(answer->rayCastGuard->activeInHierarchy());
}

// A button by its path in the settings box, or by its whole path.
void Click(World& world, std::string name) {
    // A short name such as "EffectsDown" gets the settings box's path put before it; a button
    // elsewhere, like the alert's, has to be given from "PopUpCanvas/" on.
    if (!name.starts_with("PopUpCanvas/"))
        name = "PopUpCanvas/SettingPanelManager/SettingPanel/SettingBox/" + name;
    GameObject* object = world.Find(name);
    // Stops here when the path is wrong, before the pointer is used.
    ASSERT_NE(object, nullptr) << name;
    object->GetComponent<Button>()->Click();
}

TEST_F(PopUps, ThePlayersSettingsApplyAndSaveAtOnceAndOutliveARestart) {
    // The text speed is applied to the Dialogue, so one has to exist before its button is pressed.
    BuildDialogue(ScreenCanvas("DialogueCanvas"));
    PlayerSettings& settings = *PlayerSettings::instance();
    settings.LoadPreferences(store);
    EXPECT_EQ(SoundMix::Current().effectsGain(), 1.0f);
    EXPECT_TRUE(store.Keys().empty()) << "nothing is written until the player changes something";
    // The mute switch shows the state it is in, not what a tap would do.
    auto switchedTo = [&settings] {
        // With equal colours the comparison below would always name the off half, so they must
        // differ first.
        EXPECT_NE(settings.muteOn->color, settings.muteOff->color);
        Text* on = settings.muteOn->gameObject().GetComponentInChildren<Text>(true);
        Text* off = settings.muteOff->gameObject().GetComponentInChildren<Text>(true);
        EXPECT_EQ(on->text, "オン");
        EXPECT_EQ(off->text, "オフ");
        return Luminance(settings.muteOn->color) > Luminance(settings.muteOff->color) ? on->text : off->text;
    };
    EXPECT_EQ(switchedTo(), "オフ");
    // Effects go to level 3 and down to 2, the field volume is raised though already at the top,
    // then sound is muted and the text made instant.
    for (const char* button :
         {"EffectsBar/EffectsLevel3", "EffectsDown", "FieldUp", "MuteButton", "TextSpeedInstant"})
        Click(world, button);
    const PlayerPreferences& p = settings.preferences();
    EXPECT_EQ(p.effectsVolume, 2);
    EXPECT_EQ(p.fieldVolume, PlayerPreferences::kVolumeSteps) << "held at the top";
    EXPECT_TRUE(p.muted);
    EXPECT_EQ(switchedTo(), "オン");
    EXPECT_EQ(Dialogue::instance()->textSpeed, TextSpeed::instant);
    // Muting brings the gain to 0 but leaves the chosen level at 2, which is why unmuting below
    // returns to 0.2 and not to full volume.
    EXPECT_EQ(SoundMix::Current().effectsGain(), 0.0f);
    Click(world, "MuteButton");
    EXPECT_FLOAT_EQ(SoundMix::Current().effectsGain(), 0.2f);
    EXPECT_FLOAT_EQ(SoundMix::Current().loopsGain(), 1.0f);

    // A restart deletes the playThrough keys, so a preference key listed there would be lost with
    // the play.
    for (auto key : PreferenceKeys::all)
        EXPECT_EQ(std::count(SaveKeys::playThrough.begin(), SaveKeys::playThrough.end(), key), 0) << key;
    SaveEveryKey();
    setting->StartFromFirst();
    Click(world, "PopUpCanvas/AlertDialogue/AlertDialoguePanel/AlertYesButton");
    Frames(31);
    EXPECT_FALSE(store.HasKey(SaveKeys::CurrentTime)) << "the restart ran";
    // Reads the preferences back from the store rather than from the live settings object, so this
    // checks what was really saved.
    PlayerPreferences loaded = PlayerPreferences::Load(store);
    EXPECT_EQ(loaded.effectsVolume, 2);
    EXPECT_EQ(loaded.fieldVolume, PlayerPreferences::kVolumeSteps);
    EXPECT_FALSE(loaded.muted);
    EXPECT_EQ(loaded.textSpeed, TextSpeed::instant);
    // The sound mix is shared by the whole process, so it is set back for the tests that follow.
    SoundMix::Set({});
}

TEST_F(PopUps, StoredSettingsOutOfRangeAreHeldAndWrongOnesReadAsTheDefaults) {
    // One bad value for each setting: 99 is held at the top step, -4 at 0, an integer where the
    // mute flag should be a bool reads as not muted, and speed 7 ends as instant.
    store.Save(PreferenceKeys::EffectsVolume, SaveValue{std::int32_t{99}});
    store.Save(PreferenceKeys::FieldVolume, SaveValue{std::int32_t{-4}});
    store.Save(PreferenceKeys::SoundMuted, SaveValue{std::int32_t{1}});
    store.Save(PreferenceKeys::TextSpeed, SaveValue{std::int32_t{7}});
    PlayerSettings& settings = *PlayerSettings::instance();
    settings.LoadPreferences(store);
    const PlayerPreferences& p = settings.preferences();
    EXPECT_EQ(p.effectsVolume, PlayerPreferences::kVolumeSteps);
    EXPECT_EQ(p.fieldVolume, 0);
    EXPECT_FALSE(p.muted) << "a mute flag of the wrong type is no mute";
    EXPECT_EQ(p.textSpeed, TextSpeed::instant);
    // The field volume held at 0 reaches the mix as well, so the loops are silent though nothing
    // is muted.
    EXPECT_EQ(SoundMix::Current().loopsGain(), 0.0f);
    SoundMix::Set({});
}

}  // namespace
}  // namespace yuki
