/*
 * Drives the title scene, and the game scene it leads to, by stepping frames, and checks what the
 * menu does and what reaches the save store. One fixture registers an empty GameScene so that only
 * the scene's name changes, while the other builds the real game from the shipped content. The
 * store belongs to the fixture and outlives every scene change, so what one scene saves the next
 * can read. Scene managers are reached through their instance() after a load. Menu presses change
 * scene behind a fade, so the tests step 31 frames before looking at the result.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/save/SaveCodec.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Text.h"
#include "game/events/EventManager.h"
#include "game/foundation/SaveKeys.h"
#include "game/inventory/InventorySaves.h"
#include "game/session/GameScene.h"
#include "game/title/OmakeMode.h"
#include "game/title/TitleScene.h"
#include "game/ui/Dialogue.h"
#include "game/ui/SettingPanel.h"
#include "game/world/CameraController.h"
#include "game/world/ScreenManager.h"
#include "game/world/TimeController.h"
#include "game/world/WorldSaves.h"
#include "tests/support/Frames.h"

namespace yuki {
namespace {

using test::StepFrames;

// An in-memory store that counts the writes of each key.
class CountingStore : public SaveStore {
  public:
    // The map uses the default comparator, so a lookup needs a std::string built from the view.
    bool HasKey(std::string_view key) const override { return _rows.contains(std::string(key)); }
    void Delete(std::string_view key) override { _rows.erase(std::string(key)); }
    std::vector<std::string> Keys() const override {
        std::vector<std::string> keys;
        for (const auto& [key, row] : _rows) keys.push_back(key);
        return keys;
    }
    // A key that was never written counts 0; find leaves the map as it is, where operator[] would
    // add an entry.
    int Writes(std::string_view key) const {
        auto it = writes.find(std::string(key));
        return it == writes.end() ? 0 : it->second;
    }
    // Delete doesn't lower these counts, so they tell how often a key was written even after its
    // row is gone.
    std::map<std::string, int> writes;

  protected:
    // Counts a write even when it stores the same row again, and reports success each time, so no
    // test here meets a failed save.
    bool writeRow(std::string_view key, const Row& row) override {
        ++writes[std::string(key)];
        _rows[std::string(key)] = row;
        return true;
    }
    std::optional<Row> readRow(std::string_view key) const override {
        auto it = _rows.find(std::string(key));
        if (it == _rows.end()) return std::nullopt;
        return it->second;
    }

  private:
    std::map<std::string, Row> _rows;
};

class Title : public ::testing::Test {
  protected:
    // Time and the quit flag are static and carry over from test to test, so both are reset before
    // a world is stepped.
    void SetUp() override {
        Time::Reset();
        Application::ResetQuit();
        RegisterTitleScene(world, store);
    }
    // A test that ends by quitting must not leave the request standing for the next one.
    void TearDown() override { Application::ResetQuit(); }
    void Frames(int n) { StepFrames(world, n); }
    // Loads at once, without a fade, and fetches the manager afterwards so that it belongs to the
    // scene just opened. The scene's first second has not passed yet: step 31 frames before
    // pressing a button that should work.
    ApplicationManager& Open() {
        world.LoadSceneNow("TitleScene");
        return *ApplicationManager::instance();
    }
    World world;
    CountingStore store;
};

// Only the scene's name matters here; the real game scene is built further down.
class TitleOnly : public Title {
  protected:
    void SetUp() override {
        Title::SetUp();
        world.RegisterScene("GameScene", [] {});
    }
};

TEST_F(TitleOnly, BonusModeOpensOnlyOnceASurvivalHasBeenSaved) {
    // The order matters: the store lasts through the loop and nothing deletes the key, so the case
    // with nothing saved has to come first.
    const std::optional<bool> cases[] = {std::nullopt, false, true};
    for (std::optional<bool> survived : cases) {
        if (survived) store.Save(SaveKeys::SurvivedFlag, SaveValue{*survived});
        ApplicationManager& app = Open();
        Frames(1);
        // Comparing an empty optional with true gives false, so the button may be pressed only in
        // the third turn. A failure prints -1 for nothing saved, else 0 or 1.
        EXPECT_EQ(app.omakeButton->interactable, survived == true) << (survived ? *survived : -1);
    }
}

TEST_F(TitleOnly, TheFirstSecondIgnoresEveryButtonButTheMenu) {
    store.Save(SaveKeys::SurvivedFlag, SaveValue{true});
    ApplicationManager& app = Open();
    Frames(15);
    app.GoToGameScene();
    app.GoToOmakeScene();
    app.ShowCresit();
    app.Quit();
    // Had one of the presses been taken, its fade would be over by now, so the checks below can't
    // pass merely by looking too early.
    Frames(60);
    EXPECT_EQ(world.sceneName(), "TitleScene");
    EXPECT_FALSE(app.cresit->activeSelf());
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_FALSE(store.HasKey(SaveKeys::TitleSceneButton));

    app.ShowCresit();
    EXPECT_TRUE(app.cresit->activeSelf());
    // Starts the one-second fade again, during which the menu must still answer. Quit is pressed
    // only after 31 frames, when the buttons work once more.
    app.StartFadeIn(1);
    app.ShowMainMenu();
    EXPECT_TRUE(app.mainMenu->activeSelf());
    EXPECT_FALSE(app.cresit->activeSelf());
    Frames(31);
    app.Quit();
    EXPECT_TRUE(Application::quitRequested());
}

TEST_F(TitleOnly, StartingWritesTheMarkerOnceAfterTheFadeAndStopsTheMusic) {
    ApplicationManager& app = Open();
    Frames(31);
    EXPECT_TRUE(app.opSound->isPlaying());
    app.GoToGameScene();
    Frames(10);
    // Ten frames into the fade, neither a second press nor the other start button may restart it
    // or add a write.
    app.GoToGameScene();
    app.GoToOmakeScene();
    // 10 + 19 = 29 frames since the first press, just short of the fade's end; the two below make
    // 31.
    Frames(19);
    EXPECT_EQ(store.Writes(SaveKeys::TitleSceneButton), 0) << "written only once the screen is black";
    Frames(2);
    EXPECT_EQ(store.Writes(SaveKeys::TitleSceneButton), 1);
    // 0 marks a plain start, so the bonus press made during the fade left no trace.
    EXPECT_EQ(store.LoadInt(SaveKeys::TitleSceneButton), 0);
    EXPECT_EQ(world.sceneName(), "GameScene");
}

TEST_F(TitleOnly, TheTitleClampsTheResolutionTo1080PixelsHighAt30Hz) {
    // The screen settings are static too, so they are reset before the check and again after it.
    // No frame is stepped: the limits must hold as soon as the scene is loaded.
    Screen::Reset();
    Open();
    EXPECT_EQ(Screen::maxRenderHeight(), 1080);
    EXPECT_EQ(Screen::refreshRate(), 30);
    Screen::Reset();
}

// The real game scene over the shipped content.
class TitleAndGame : public Title {
  protected:
    void SetUp() override {
        Title::SetUp();
        RegisterGameScene(world, store, content());
    }
    // Loaded on first use and then shared by the tests of this fixture, so the content is read
    // once and stays const.
    static const GameContent& content() {
        static const GameContent loaded = LoadGameContent(YUKI_CONTENT_DIR);
        return loaded;
    }
    // Steps three waits of 31 frames: the title's first second, the fade out to the game, and the
    // game scene's own opening. ASSERT_EQ returns without a value, so this helper must stay void.
    void StartFromTitle(bool bonus) {
        ApplicationManager& app = Open();
        Frames(31);
        bonus ? app.GoToOmakeScene() : app.GoToGameScene();
        Frames(31);
        ASSERT_EQ(world.sceneName(), "GameScene");
        Frames(31);
    }
    // Holds the encoded text of each play key that is present and leaves out the absent ones, so
    // comparing two snapshots shows a key changed, added or deleted. A value that can't be encoded
    // appears as "?".
    std::map<std::string, std::string> PlaySnapshot() const {
        std::map<std::string, std::string> saved;
        for (auto key : SaveKeys::playThrough)
            if (auto value = store.Load(key))
                saved[std::string(key)] = SaveCodec::Encode(*value).value_or("?");
        return saved;
    }
    bool InBonusMode() const { return world.Find("OmakeUICanvas")->activeSelf(); }
};

TEST_F(TitleAndGame, BackToTheTitleAndStartingAgainResumesTheSamePlay) {
    StartFromTitle(false);
    TimeController::instance()->SetCurrentTime(123);
    WorldSaves::SaveCurrentTime(TimeController::instance()->GetCurrentTime());
    WorldSaves::SaveSceneState(CameraController::instance()->GetSceneState());
    InventorySaves::SaveOwnedItems();
    const auto before = PlaySnapshot();
    // Makes sure the snapshot holds these keys, since two empty snapshots would also compare
    // equal.
    for (auto key : {SaveKeys::Quiz1Data, SaveKeys::Quiz2Data, SaveKeys::Quiz4MapData, SaveKeys::CurrentTime,
                     SaveKeys::SceneState, SaveKeys::OwnedItems, SaveKeys::EventFlagList})
        ASSERT_TRUE(before.contains(std::string(key))) << key;

    SettingPanel::instance()->GotoTitleScene();
    Frames(31);
    ASSERT_EQ(world.sceneName(), "TitleScene");
    StartFromTitle(false);
    EXPECT_EQ(PlaySnapshot(), before);
    EXPECT_EQ(TimeController::instance()->GetCurrentTime(), 123);
}

// The menu's start buttons as the player reads them: the caption of each, by name, in order.
std::vector<std::pair<std::string, std::string>> StartButtons(World& world) {
    std::vector<std::pair<std::string, std::string>> shown;
    // A button that isn't found is left out, so the length of the result tells whether a new game
    // is offered beside the first button.
    for (const char* name : {"StartButton", "NewGameButton"})
        if (GameObject* button = world.Find("TitleCanvas/MainMenu/" + std::string(name)))
            shown.emplace_back(name, button->GetComponentInChildren<Text>()->text);
    return shown;
}

TEST_F(TitleAndGame, APlayInProgressGoesOnFromContinueAndANewDayBeginsBesideIt) {
    using Buttons = std::vector<std::pair<std::string, std::string>>;
    Open();
    EXPECT_EQ(StartButtons(world), (Buttons{{"StartButton", "はじめる"}})) << "no play yet";
    StartFromTitle(false);
    TimeController::instance()->SetCurrentTime(123);
    WorldSaves::SaveCurrentTime(TimeController::instance()->GetCurrentTime());
    SettingPanel::instance()->GotoTitleScene();
    Frames(31);
    EXPECT_EQ(StartButtons(world), (Buttons{{"StartButton", "つづきから"}, {"NewGameButton", "はじめから"}}));
    StartFromTitle(false);
    EXPECT_EQ(TimeController::instance()->GetCurrentTime(), 123) << "つづきから goes on with the play";

    SettingPanel::instance()->GotoTitleScene();
    Frames(31);
    // Loads the title afresh to get its manager, then lets the first second pass so that the
    // buttons answer.
    ApplicationManager& app = Open();
    Frames(31);
    store.Save(SaveKeys::SurvivedFlag, SaveValue{true});
    // A new day is asked for first: declining leaves the play as it was.
    ASSERT_TRUE(app.newGameQuestion);
    app.AskNewGame();
    EXPECT_TRUE(app.newGameQuestion->activeInHierarchy());
    app.CloseNewGameQuestion();
    // Long enough for a fade to finish: a declined question that had started the game anyway would
    // show in the scene's name.
    Frames(31);
    EXPECT_FALSE(app.newGameQuestion->activeInHierarchy());
    EXPECT_EQ(world.sceneName(), "TitleScene");
    EXPECT_TRUE(store.HasKey(SaveKeys::CurrentTime));
    app.AskNewGame();
    app.StartNewGame();
    Frames(31);
    ASSERT_EQ(world.sceneName(), "GameScene");
    Frames(31);
    // The clock reads 40 rather than the saved 123, so the old play's time was not carried over.
    EXPECT_EQ(TimeController::instance()->GetCurrentTime(), 40) << "はじめから begins a new day";
    EXPECT_TRUE(store.HasKey(SaveKeys::SurvivedFlag)) << "the player's records outlive the play";
}

TEST_F(TitleAndGame, BonusModeLastsOneStartOfTheGameScene) {
    store.Save(SaveKeys::SurvivedFlag, SaveValue{true});
    StartFromTitle(true);
    EXPECT_TRUE(InBonusMode());
    EXPECT_EQ(store.LoadInt(SaveKeys::TitleSceneButton), 0);
    // Loads the game again without passing the title. The marker was set back to 0 by the first
    // start, so this one is plain.
    world.LoadSceneNow("GameScene");
    Frames(1);
    EXPECT_FALSE(InBonusMode());
}

// Looks the flag up by the enum's value; at() throws if the list is shorter than that. Needs a
// loaded game scene for its EventManager.
bool OpeningSeen() {
    const BoolList& flags = EventManager::instance()->GetEventFlagList();
    return flags.at(static_cast<std::size_t>(EventName::OPEvent));
}

TEST_F(TitleAndGame, BonusModeOverAFreshPlayLeavesItsOpeningForTheRealStart) {
    store.Save(SaveKeys::SurvivedFlag, SaveValue{true});
    StartFromTitle(true);
    ASSERT_TRUE(InBonusMode());
    // Gives the opening time to begin by mistake before checking that no message box shows and its
    // flag is still unset.
    Frames(60);
    EXPECT_FALSE(Dialogue::instance()->dialogueBox->activeInHierarchy());
    EXPECT_FALSE(OpeningSeen());

    OmakeMode::instance()->GoToTitleScene();
    Frames(31);
    ASSERT_EQ(world.sceneName(), "TitleScene");
    StartFromTitle(false);
    EXPECT_TRUE(OpeningSeen());
}

TEST_F(TitleAndGame, BonusModeBrightensTheMorningAndCalmsTheSnowWithoutTouchingThePlay) {
    store.Save(SaveKeys::SurvivedFlag, SaveValue{true});
    StartFromTitle(false);
    TimeController::instance()->SetCurrentTime(450);
    WorldSaves::SaveSceneState(CameraController::instance()->GetSceneState());
    const auto before = PlaySnapshot();
    SettingPanel::instance()->GotoTitleScene();
    Frames(31);
    StartFromTitle(true);

    ScreenManager& screen = *ScreenManager::instance();
    EXPECT_FALSE(screen.lift->active) << "the evening's darkness is not drawn";
    EXPECT_GT(screen.snowEffect->GetFloat("Spawn Rate"), 0);
    // 360 frames, twelve seconds at 30 a second, in which the spawn rate must fall from above 0 to
    // exactly 0.
    Frames(30 * 12);
    EXPECT_EQ(screen.snowEffect->GetFloat("Spawn Rate"), 0);
    EXPECT_EQ(CameraController::instance()->GetSceneState()[0], 6);
    Vec3 zoom = CameraController::instance()->_cameraPositionsList[6].ZoomList.at(0)->position();
    // Compares by distance, since a float position need not match the target to the last bit.
    EXPECT_LT(Distance(Camera::main()->transform().position(), zoom), 0.01f);

    // Pressed twice in a row: the second press must not disturb the return or the saved play.
    OmakeMode::instance()->GoToTitleScene();
    OmakeMode::instance()->GoToTitleScene();
    Frames(31);
    ASSERT_EQ(world.sceneName(), "TitleScene");
    EXPECT_EQ(PlaySnapshot(), before);
    EXPECT_EQ(store.LoadInt(SaveKeys::TitleSceneButton), 0);
}

}  // namespace
}  // namespace yuki
