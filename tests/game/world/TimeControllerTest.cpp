/*
 * Pins down what the game clock does to the rest of a session: the sun's angle, the darkness, the
 * snow, the wind's volume, the remaining time on screen and the save data. A Session builds the
 * real parts in one world, and a test then changes the time through the clock or the debugging
 * controls and reads the effects off those parts. The store belongs to the fixture and outlives
 * each Session, so a second Session on it plays the part of a restart. For the same reason, saved
 * keys carry over between cases of a loop and are deleted where a check depends on their absence.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/ui/Canvas.h"
#include "game/events/EventManager.h"
#include "game/foundation/SaveDataManager.h"
#include "game/foundation/SaveKeys.h"
#include "game/inventory/InventoryBuilder.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/world/DebagMaster.h"
#include "game/world/ScreenManager.h"
#include "game/world/SoundManager.h"
#include "game/world/TimeController.h"
#include "tests/support/Canvases.h"
#include "tests/support/Frames.h"

namespace yuki {
namespace {

using test::ScreenCanvas;

using test::StepFrames;

// A game session with what the clock drives: the screen, the sound, the
// checklist with its snowshoe row, the save data on an in-memory store.
class Session {
  public:
    // The clock is built last, once the screen, sound, checklist and save data it works with
    // exist. The checklist has a single row, so the tests hand SetOwnedRequiredItems a single
    // flag.
    explicit Session(MemorySaveStore& store) {
        GameObject& canvas = ScreenCanvas("MainUI");
        screen = &BuildScreenManager(canvas.AddComponent<CanvasGroup>());
        sound = &BuildSoundManager();
        checklist = &BuildRequiredItemBox(canvas, {RequiredItemRow{ItemName::SnowShoe, "かんじき", {}, {}}});
        save = &GameObject::Create("SaveData").AddComponent<SaveDataManager>();
        save->store = &store;
        sun = &GameObject::Create("Sun").transform();
        clock = &BuildTimeController(canvas, *sun);
    }
    void Frames(int n) { StepFrames(world, n); }
    std::string text() const { return clock->_timeCounterText->text; }
    float snowRate() const { return screen->snowEffect->GetFloat("Spawn Rate"); }

    // Owns the objects that the pointers below refer to, so those are good for as long as the
    // Session lives.
    World world;
    ScreenManager* screen;
    SoundManager* sound;
    RequiredItemBox* checklist;
    SaveDataManager* save;
    Transform* sun;
    TimeController* clock;
};

class TimeControllerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Log::Clear();
    }
    // Empty when no time is stored, which lets a test tell a deleted time from a saved 0.
    std::optional<float> SavedTime() const { return store.LoadFloat(SaveKeys::CurrentTime); }

    MemorySaveStore store;
};

TEST_F(TimeControllerTest, SampleTimesSetSunDarknessSnowWindAndText) {
    struct Case {
        float minutes;
        Vec3 sun;
        float lift, snow, volume;
        const char* text;
    };
    const float p40 = 40.0f / 500;
    // With p as minutes / 500, the sun's x is 70 sin(pi p) - 10 and its y is 200 p - 120, the lift
    // is -0.5 p^5, the snow 6000 p^3 and the volume p^3. At 250 minutes p is 0.5, which gives x
    // 60, y -20, lift -0.015625, snow 750 and volume 0.125.
    for (const Case& c : {Case{40,
                               {70 * std::sin(kPi * p40) - 10, -104, 0},
                               -0.0000016384f,
                               3.072f,
                               0.000512f,
                               "残り:\n460 分"},
                          Case{250, {60, -20, 0}, -0.015625f, 750, 0.125f, "残り:\n250 分"},
                          Case{437.5f,
                               {70 * std::sin(kPi * 0.875f) - 10, 55, 0},
                               -0.5f * std::pow(0.875f, 5.0f),
                               6000 * std::pow(0.875f, 3.0f),
                               std::pow(0.875f, 3.0f),
                               "残り:\n62.5 分"}}) {
        SCOPED_TRACE(c.minutes);
        Session s(store);
        s.clock->SetCurrentTime(c.minutes);
        EXPECT_EQ(s.text(), c.text);
        // The tolerance scales with the expected value, since the snow runs from about 3 to about
        // 4000 and a fixed one would be too loose for the first case or too tight for the last.
        EXPECT_NEAR(s.snowRate(), c.snow, c.snow * 1e-4);
        EXPECT_NEAR(s.sound->fieldAudioSource->volume(), c.volume, c.volume * 1e-4);
        EXPECT_LT(Angle(s.sun->rotation(), Quat::Euler(c.sun)), 0.1f);
        // The text, snow, volume and sun are right as soon as the time is set, but the lift is
        // read after one frame has run.
        s.Frames(1);
        EXPECT_NEAR(s.screen->lift->lift.w, c.lift, std::fabs(c.lift) * 1e-3) << "dark from the first step";
        EXPECT_EQ(s.screen->lift->lift.x, 0);
        EXPECT_EQ(SavedTime(), c.minutes);
    }
}

TEST_F(TimeControllerTest, EachChangeWritesItsThreeLogLines) {
    Session s(store);
    // Clears whatever building the session logged, so that the lines of this one change are left.
    Log::Clear();
    s.clock->SetCurrentTime(250);
    std::vector<std::string> lines;
    for (const auto& line : Log::Lines()) lines.push_back(line.text);
    // The logged x and y are not the angles the sun is given: at 250 minutes it stands at 60 and
    // -20, while the lines read 50 and -10.
    EXPECT_EQ(lines, (std::vector<std::string>{"currentTime : 250", "x :50", "y :-10"}));
}

TEST_F(TimeControllerTest, MovesCostTenMinutesUntilTheSnowshoesAreOnThenTwo) {
    {
        Session s(store);
        s.clock->SetCurrentTime(40);
        s.clock->AddMoveTime();
        EXPECT_FLOAT_EQ(s.clock->GetCurrentTime(), 50);
        s.checklist->SetOwnedRequiredItems({true});
        s.clock->AddMoveTime();
        s.clock->AddMoveTime();
        EXPECT_FLOAT_EQ(s.clock->GetCurrentTime(), 54);
        EXPECT_EQ(SavedTime(), 54);
    }
    // The first session has ended with its block, and this one knows nothing of it beyond the
    // store. The checklist is filled again and the time set from the saved 54, so one move at the
    // snowshoe price gives 56.
    Session restarted(store);
    restarted.checklist->SetOwnedRequiredItems({true});
    restarted.clock->SetCurrentTime(*SavedTime());
    restarted.clock->AddMoveTime();
    EXPECT_FLOAT_EQ(restarted.clock->GetCurrentTime(), 56) << "the checklist is asked again after a restart";
}

TEST_F(TimeControllerTest, TheLastMoveShowsNothingLeftAndErasesThePlayNotTheEndings) {
    Session s(store);
    s.clock->SetCurrentTime(495);
    store.Save(SaveKeys::OwnedItems, IntList{1, 2});
    store.Save(SaveKeys::EndingFlagList, BoolList{true, false});
    s.clock->AddMoveTime();
    // The clock itself is not held at 500. The text stops at 0 minutes left, but the snow is still
    // worked out from 505, at about 6182.
    EXPECT_FLOAT_EQ(s.clock->GetCurrentTime(), 505);
    EXPECT_EQ(s.text(), "残り:\n0 分");
    EXPECT_FALSE(store.HasKey(SaveKeys::CurrentTime)) << "the time is not saved at the end";
    EXPECT_FALSE(store.HasKey(SaveKeys::OwnedItems));
    EXPECT_TRUE(store.HasKey(SaveKeys::EndingFlagList));
    EXPECT_NEAR(s.snowRate(), 6000 * std::pow(505.0f / 500, 3.0f), 0.1f);
}

// The day has 500 minutes: the move that reaches them ends the play, the one that stops a minute short
// keeps it.
TEST_F(TimeControllerTest, TheDayEndsOnTheMoveThatReachesFiveHundredMinutes) {
    struct Case {
        float from;
        bool ends;
    };
    // A move costs 10 here, so 489 ends at 499 and the play goes on, while 490 lands exactly on
    // 500 and ends it.
    for (const Case& c : {Case{489, false}, Case{490, true}}) {
        Session s(store);
        s.clock->SetCurrentTime(c.from);
        store.Save(SaveKeys::OwnedItems, IntList{1, 2});
        s.clock->AddMoveTime();
        EXPECT_EQ(store.HasKey(SaveKeys::OwnedItems), !c.ends) << "from " << c.from;
        EXPECT_EQ(SavedTime().has_value(), !c.ends) << "from " << c.from;
        // The case that goes on leaves 499 in the shared store, which must not reach the next
        // case.
        store.Delete(SaveKeys::CurrentTime);
    }
}

TEST_F(TimeControllerTest, OnceTheGameIsOverOnlyTheSunObservationSaves) {
    struct Case {
        const char* name;
        std::function<void(TimeController&)> change;
        bool saved;
    };
    for (const Case& c :
         {Case{"move", [](TimeController& t) { t.AddMoveTime(); }, false},
          Case{"event cost", [](TimeController& t) { t.AddEventCost(30); }, false},
          Case{"set", [](TimeController& t) { t.SetCurrentTime(500); }, false},
          Case{"sun move", [](TimeController& t) { t.AddEventCostWithSunMove(30, true); }, true}}) {
        SCOPED_TRACE(c.name);
        Session s(store);
        s.clock->SetCurrentTime(480);
        // The flag is raised after the time is set to 480, and the time saved by that call is
        // deleted next, so a time found later must come from the change under test.
        GameObject::Create("Events").AddComponent<EventManager>().gameOverFlag = true;
        store.Delete(SaveKeys::CurrentTime);
        store.Save(SaveKeys::OwnedItems, IntList{1});
        // The change is made twice because one move brings 480 to 490 and only the second reaches
        // 500. The other changes are at or past the end the first time, so their second call meets
        // a day that is already over.
        c.change(*s.clock);
        c.change(*s.clock);
        EXPECT_TRUE(store.HasKey(SaveKeys::OwnedItems)) << "no second erasing";
        EXPECT_EQ(store.HasKey(SaveKeys::CurrentTime), c.saved);
        EXPECT_EQ(s.text(), "残り:\n0 分");
    }
}

TEST_F(TimeControllerTest, SunMoveTurnsOverThreeSecondsAndSavesOnlyWhenAsked) {
    for (bool save : {true, false}) {
        SCOPED_TRACE(save);
        store.Delete(SaveKeys::CurrentTime);
        Session s(store);
        s.clock->SetCurrentTime(100);
        store.Delete(SaveKeys::CurrentTime);
        Quat before = s.sun->rotation();
        // The clock goes from 100 to 130, and 130 / 500 is 0.26, which puts the sun's y at -68.
        Quat after = Quat::Euler(70 * std::sin(kPi * 0.26f) - 10, 200 * 0.26f - 120, 0);
        s.clock->AddEventCostWithSunMove(30, save);
        EXPECT_FLOAT_EQ(s.clock->GetCurrentTime(), 130);
        EXPECT_EQ(s.text(), "残り:\n370 分");
        // Half of the three seconds at 30 frames a second: the sun has left its old angle and not
        // yet reached the new one, although the clock and the text changed at once.
        s.Frames(45);
        EXPECT_GT(Angle(s.sun->rotation(), before), 0.5f);
        EXPECT_GT(Angle(s.sun->rotation(), after), 0.5f);
        s.Frames(45);
        EXPECT_LT(Angle(s.sun->rotation(), after), 0.1f);
        EXPECT_EQ(store.HasKey(SaveKeys::CurrentTime), save);
    }
}

TEST_F(TimeControllerTest, AnyChangeOfTheClockBringsHiddenSnowBack) {
    Session s(store);
    s.clock->SetCurrentTime(300);
    s.screen->ShowerSnowOff();
    s.clock->AddEventCost(5);
    EXPECT_TRUE(s.screen->snowEffect->gameObject().activeSelf());
    // The snow comes back at the strength of the new time, 305 minutes, which is about 1362, not
    // at that of 300.
    EXPECT_NEAR(s.snowRate(), 6000 * std::pow(305.0f / 500, 3.0f), 0.1f);
}

TEST_F(TimeControllerTest, DebuggingControlsMoveAQuarterHourInsideTheDayWithoutSaving) {
    struct Case {
        float start;
        bool add;
        float end;
    };
    // A step of 15 that would leave the day is refused whole, not cut short: 490 would become 505
    // and stays, and 15 would become 0 and stays, while 480 reaches 495 and 16 reaches 1.
    for (const Case& c :
         {Case{490, true, 490}, Case{480, true, 495}, Case{15, false, 15}, Case{16, false, 1}}) {
        SCOPED_TRACE(std::to_string(c.start) + (c.add ? " +" : " -"));
        Session s(store);
        DebagMaster& debug = BuildDebagMaster(GameObject::Create("DebugCanvas"));
        s.clock->SetCurrentTime(c.start);
        // Setting the start time saved it, so the key is removed before the step whose silence is
        // checked.
        store.Delete(SaveKeys::CurrentTime);
        c.add ? debug.AddTime() : debug.TakeTime();
        EXPECT_FLOAT_EQ(s.clock->GetCurrentTime(), c.end);
        EXPECT_FALSE(store.HasKey(SaveKeys::CurrentTime));
    }
}

}  // namespace
}  // namespace yuki
