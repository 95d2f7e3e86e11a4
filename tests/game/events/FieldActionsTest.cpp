/*
 * Starts field events in a complete game scene and checks when each consequence appears, frame by
 * frame. A test fills the item bar, starts an event, reads its text if there is one, and then
 * hands a list of marks to `Run`, which steps the world and notes the first frame at which each
 * mark holds. The resulting map is compared as a whole, so a step that comes early, late, not at
 * all or against expectation fails the test. Frame numbers count from the call to `Run`, not from
 * the start of the event, and 30 frames make one second.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "game/quiz/QuizPanel.h"
#include "game/world/ScreenManager.h"
#include "game/world/TimeController.h"
#include "tests/game/events/EventsFixture.h"
#include "tests/support/SessionParts.h"

namespace yuki::test {
namespace {

using E = EventName;
using I = ItemName;
using Lines = std::vector<std::string>;
// The frame at which each named step was first seen; absent when never seen.
using Timeline = std::map<std::string, int>;

// When a step is first seen, by the frame; frame 0 is the moment the action was entered.
struct Mark {
    // Also the key in the timeline, so two marks with the same name in one run would share a
    // single entry.
    std::string name;
    // Asked once per frame until it first returns true. A state that ends later stays noted, but
    // one that begins and ends between two frames is missed.
    std::function<bool()> reached;
};

// The whole game scene the field actions reach: the bar of four slots, the
// checklist, the dialogue, the sound, the fader, the clock, the field objects
// the actions change, a camera with a zoom point in scene 0 and the quiz panel.
class FieldActionsTest : public ::testing::Test, protected SessionParts {
  protected:
    // Builds the scene and lets it come to rest, so that whatever a test observes was caused by
    // its own event.
    void SetUp() override {
        Time::Reset();
        Log::Clear();
        BuildSave();
        BuildCanvas(true);
        BuildItemBar(4);
        BuildChecklist({I::SleepingBag, I::CallForHelp, I::OthersHelp});
        BuildDialogue();
        BuildSoundManager();
        BuildScreen();
        BuildClock();
        // The order of this list is the order of the saved field states. The tree, the rock and
        // the ice start shown, the river water and the fish hidden, which gives true, true, true,
        // false, false before any action.
        BuildField({I::Obstacle_tree, I::DropRock, I::GimicIce, I::RiverWater, I::Fish},
                   [](ItemName name) { return name != I::RiverWater && name != I::Fish; });
        BuildCamera({{}, [](int scene) {
                         return scene == 0 ? std::optional<Vec3>{{0, 1, 5}} : std::nullopt;
                     }});
        camera->ChangeCurrentSceneImmediately(0);
        // Taken once the camera stands in scene 0; `CameraMoves` compares against this position.
        cameraStart = camera->transform().position();
        _BuildQuizPanel();
        BuildEvents(FixtureEvents());
        // The scene's own fade-in from black runs out first.
        Frames(40);
        // `FadeStarted` only asks whether the fader is active, so a leftover fade would be noted
        // at frame 0 of every timeline that includes it.
        ASSERT_FALSE(screen->fader->gameObject().activeSelf());
        sound.Clear();
        Log::Clear();
    }

    // Gives access to the live record, indexed by the enum value, so `name` must belong to a
    // record. Changes have to be made before the event is started.
    Event& Record(EventName name) { return events->eventDataBase.eventList[static_cast<std::size_t>(name)]; }
    // Reads the open dialogue to its end; a yes-callback without options runs as it closes.
    void ReadToEnd() {
        // Moves on until no sentence is waiting, then once more for the last one still on screen.
        // The limits of 10 presses and 30 frames keep a dialogue that does not close from hanging
        // the test; a text that waits for Yes may use up all 30 frames.
        for (int i = 0; i < 10 && !dialogue->sentences.empty(); ++i) dialogue->DisplayNextSentence();
        dialogue->DisplayNextSentence();
        for (int i = 0; i < 30 && dialogue->dialogueBox->activeSelf(); ++i) Frames(1);
    }
    // Steps `frames` frames and notes the first frame each mark holds at.
    Timeline Run(const std::vector<Mark>& marks, int frames) {
        // Frame 0 is examined before the world is stepped, so effects of the event call itself are
        // noted as 0. The last frame is included: `frames` = 60 gives 61 looks. `wentBlack` starts
        // afresh with each run because `Cleared` depends on it.
        Timeline seen;
        wentBlack = false;
        for (int frame = 0; frame <= frames; ++frame) {
            if (frame > 0) world.Step(kFrame);
            if (Black()) wentBlack = true;
            for (const Mark& mark : marks)
                if (!seen.contains(mark.name) && mark.reached()) seen[mark.name] = frame;
        }
        return seen;
    }

    // The fader is up, or has gone again after covering the screen.
    Mark FadeStarted() {
        return {"fade out starts", [this] { return screen->fader->gameObject().activeSelf(); }};
    }
    Mark Blacked() {
        return {"black", [this] { return Black(); }};
    }
    Mark Cleared() {
        // An inactive fader alone proves nothing, as it is inactive before the fade too. The
        // screen must have been black earlier in the same run.
        return {"picture back", [this] { return wentBlack && !screen->fader->gameObject().activeSelf(); }};
    }
    Mark Sound(const std::string& clip) {
        return {"sound " + clip, [this, clip] { return sound.Played(clip); }};
    }
    // With `held` false this is true at frame 0 for an item that was not in the bar to begin with,
    // so a test for losing an item has to hold it first. `InField` likewise reports a state that
    // already applied as frame 0.
    Mark Holds(ItemName item, bool held = true) {
        return {(held ? "holds " : "lost ") + std::string(EnumText(item)),
                [this, item, held] { return box->IsHaving(item) == held; }};
    }
    Mark InField(ItemName item, bool shown) {
        return {(shown ? "shown " : "hidden ") + std::string(EnumText(item)),
                [this, item, shown] { return fieldItems->IsActive(item) == shown; }};
    }
    Mark Ticked(ItemName need) {
        return {"ticked " + std::string(EnumText(need)), [this, need] { return checklist->IsHaving(need); }};
    }
    Mark FlagSet(EventName event) {
        return {"flag " + std::string(EnumText(event)),
                [this, event] { return events->GetEventFlagState(event); }};
    }
    // The dialogue has just opened with exactly these lines (the first one typing).
    Mark Shows(const Lines& lines) {
        // `lines` must not be empty, since its first line gives the mark its name. Two texts that
        // open with the same line therefore get the same name and differ only in the lines that
        // follow.
        return {"says " + lines.front(), [this, lines] { return Showing(lines); }};
    }
    // `OpenQuiz` gives the number of the open quiz, or -1 when none is open.
    Mark QuizOpen(int quiz) {
        return {"quiz " + std::to_string(quiz), [this, quiz] { return quizPanel->OpenQuiz() == quiz; }};
    }
    Mark CameraMoves() {
        return {"camera moves", [this] { return camera->transform().position() != cameraStart; }};
    }
    Mark ClockAt(float minutes) {
        // Compares exactly, so the clock has to stand at this very value when a frame is examined;
        // a value it merely passes through is not noted.
        return {"clock " + DefaultNumberText(minutes),
                [this, minutes] { return clock->GetCurrentTime() == minutes; }};
    }

    // The fader is active during the whole fade, so its opacity has to be checked as well.
    bool Black() const { return screen->fader->gameObject().activeSelf() && screen->fader->alpha >= 1.0f; }
    // The first line is still being typed, so any non-empty beginning of it will do: "空" already
    // matches "空がよく見える。". The waiting lines must match completely. Before the first character is
    // out the result is false, and once the dialogue has moved on to its second line the first one
    // no longer matches.
    bool Showing(const Lines& lines) const {
        const Lines shown = DialogueLines();
        return !shown.empty() && !shown.front().empty() && lines.front().starts_with(shown.front()) &&
               Lines(shown.begin() + 1, shown.end()) == Lines(lines.begin() + 1, lines.end());
    }

    Vec3 cameraStart;
    QuizPanel* quizPanel = nullptr;
    // Set by `Run` and meaningful only for the latest run.
    bool wentBlack = false;

  private:
    void _BuildQuizPanel() {
        GameObject& panel = GameObject::Create("QuizPanel");
        panel.SetActive(false);
        // The component sits on an object of its own rather than on the panel, which is switched
        // off here.
        quizPanel = &GameObject::Create("Quizzes").AddComponent<QuizPanel>();
        quizPanel->quizPanel = &panel;
        // The contents are added in ascending order because their position in the list is the quiz
        // number.
        for (int n = 0; n < QuizPanel::quizCount; ++n) {
            GameObject& content = GameObject::Create("Quiz" + std::to_string(n), &panel);
            content.SetActive(false);
            quizPanel->quizContens.push_back(&content);
        }
    }
};

const Lines kRockDropped{"岩を落とすことができた。"};
// The lighter and the phone go into the bar, while the sleeping bag is ticked on the checklist.
// That is why the matching case lists two finds and one tick for three named things.
const Lines kDugUp{"滑落時に落としたものの一部が雪に埋もれていた。",
                   "ライターとシュラフとスマホを手に入れた。"};
const Lines kCaught{"うまく魚を釣ることができた。"};
const Lines kSunRead{"太陽と影の動きからおおよその方位がわかった。"};
const Lines kSky{"空がよく見える。"};
const Lines kFull{"これ以上持てない。"};
const Lines kCalled{"救援要請を行った。", "あとは救援が来るまでの間、なんとかしなければならない。"};
// Starts with the same line as `kCalled`; the extra line in the middle is what tells the two
// apart.
const Lines kCalledAboutOthers{"救援要請を行った。",
                               "自分以外にもイニシャルが「H.C」の人物が遭難している可能性について伝えた。",
                               "あとは救援が来るまでの間、なんとかしなければならない。"};

TEST_F(FieldActionsTest, SawingBlacksOutForThreeSecondsAndTradesTheSawForFirewood) {
    Hold({I::Saw, I::Knife}, I::Saw);
    events->StartEvent(E::Check_goto_bigtreepos, 0);
    Timeline seen =
        Run({FadeStarted(), Blacked(), Sound("firewood"), InField(I::Obstacle_tree, false), Cleared(),
             Holds(I::Saw, false), Holds(I::FireWood), Shows({"FireWoodを手に入れた。"})},
            150);
    // The screen is black from frame 30, the tree goes at 90 while it is still covered, and the
    // picture is back at 120, three seconds after the black. The saw is traded only then, so the
    // player sees the message on a clear screen.
    EXPECT_EQ(seen, (Timeline{{"fade out starts", 0},
                              {"black", 30},
                              {"sound firewood", 90},
                              {"hidden Obstacle_tree", 90},
                              {"picture back", 120},
                              {"lost Saw", 120},
                              {"holds FireWood", 120},
                              {"says FireWoodを手に入れた。", 120}}));
    // The disappearance of the tree must be in the save store too, or it would stand again after
    // loading.
    EXPECT_EQ(store.LoadBoolList(SaveKeys::FieldItemsState), fieldItems->GetFieldItemsState());
    EXPECT_EQ(camera->GetSceneState(), (IntList{0, 0}));
}

TEST_F(FieldActionsTest, TheRockFallsBehindTheBlackAndTheCrowbarStays) {
    Hold({I::CrowBar}, I::CrowBar);
    events->StartEvent(E::IsDropRock, 0);
    Timeline seen = Run({FadeStarted(), FlagSet(E::IsDropRock), Blacked(), InField(I::DropRock, false),
                         InField(I::GimicIce, false), InField(I::RiverWater, true), Cleared(),
                         Shows(kRockDropped), Holds(I::CrowBar, false)},
                        120);
    // "lost CrowBar" is watched but not listed, which is the check that the crowbar stays. The
    // field changes fall on the first black frame, so the player does not see them happen.
    EXPECT_EQ(seen, (Timeline{{"fade out starts", 0},
                              {"flag IsDropRock", 0},
                              {"black", 30},
                              {"hidden DropRock", 30},
                              {"hidden GimicIce", 30},
                              {"shown RiverWater", 30},
                              {"picture back", 90},
                              {"says 岩を落とすことができた。", 90}}));
    // In the order of the set-up: tree still there, rock and ice gone, water shown, fish still
    // hidden.
    EXPECT_EQ(store.LoadBoolList(SaveKeys::FieldItemsState), (BoolList{true, false, false, true, false}));
}

struct DigCase {
    EventName spot;
    std::vector<ItemName> finds;
    ItemName tick;  // NONE: the spot ticks nothing
    Lines said;     // none: only the finds' own messages
};

// Found by GoogleTest through the argument type; it names the case in test output instead of
// dumping its bytes.
void PrintTo(const DigCase& c, std::ostream* os) { *os << EnumText(c.spot); }

class DigTest : public FieldActionsTest, public ::testing::WithParamInterface<DigCase> {};

// With the shovel in hand: marked and blacked out at once, the finds as the picture returns.
TEST_P(DigTest, TheSpotIsMarkedAtOnceAndHandsOutItsFindsAfterOneSecond) {
    const DigCase& c = GetParam();
    Hold({I::Shovel}, I::Shovel);
    events->StartEvent(c.spot, 0);
    // The spot's own text is watched but not added to `expected`: with the shovel in hand it must
    // not appear at all.
    std::vector<Mark> marks{FlagSet(c.spot), FadeStarted(), Sound("dig"),
                            Blacked(),       Cleared(),     Shows({Own(c.spot)})};
    Timeline expected{{"flag " + std::string(EnumText(c.spot)), 0},
                      {"fade out starts", 0},
                      {"sound dig", 0},
                      {"black", 30},
                      {"picture back", 60}};
    // Marks and expectations grow together, because `Run` can only report what it was asked to
    // watch. The finds arrive at frame 30, the first black one, half-way to the clear picture at
    // 60.
    for (ItemName find : c.finds) {
        marks.push_back(Holds(find));
        expected["holds " + std::string(EnumText(find))] = 30;
    }
    if (c.tick != I::NONE) {
        marks.push_back(Ticked(c.tick));
        expected["ticked " + std::string(EnumText(c.tick))] = 30;
    }
    if (!c.said.empty()) {
        marks.push_back(Shows(c.said));
        expected["says " + c.said.front()] = 30;
    }
    EXPECT_EQ(Run(marks, 90), expected);
    EXPECT_TRUE(store.LoadBoolList(SaveKeys::EventFlagList)->at(static_cast<std::size_t>(c.spot)));
}

INSTANTIATE_TEST_SUITE_P(
    Spots, DigTest,
    ::testing::Values(DigCase{E::DigItem0, {I::Compass}, I::NONE, {}},
                      DigCase{E::DigItem1, {I::Lighter, I::SmartPhone_off}, I::SleepingBag, kDugUp},
                      DigCase{E::DigItem2, {I::Pot}, I::NONE, {}}));

TEST_F(FieldActionsTest, WithoutTheShovelInHandTheSpotAsksFirstAndDigsOnlyOnceTheTextIsRead) {
    // The shovel is in the bar but not selected, which is what brings up the text.
    Hold({I::Shovel});
    events->StartEvent(E::DigItem2, 0);
    EXPECT_EQ(Run({Shows({Own(E::DigItem2)}), FadeStarted()}, 60), (Timeline{{"says DigItem2の話", 0}}));
    EXPECT_FALSE(events->GetEventFlagState(E::DigItem2));
    ReadToEnd();
    // `ReadToEnd` returns as soon as the box has closed, so the dig has just begun and frame 0 is
    // its start. From there it keeps the same pace as a dig with the shovel in hand.
    EXPECT_EQ(Run({FlagSet(E::DigItem2), FadeStarted(), Holds(I::Pot)}, 60),
              (Timeline{{"flag DigItem2", 0}, {"fade out starts", 0}, {"holds Pot", 30}}));
}

// A bar that is too full for the finds, and the one item whose removal makes them fit.
struct FullBarCase {
    EventName spot;
    std::vector<ItemName> held;  // the shovel first
    bool withShovel;             // else the spot's text is read first
    ItemName toFree;
    std::vector<ItemName> finds;
};

void PrintTo(const FullBarCase& c, std::ostream* os) {
    *os << EnumText(c.spot) << (c.withShovel ? " with the shovel" : " after its text");
}

class FullBarTest : public FieldActionsTest, public ::testing::WithParamInterface<FullBarCase> {
  protected:
    // With the shovel in hand the dig is attempted inside `StartEvent`; otherwise it waits until
    // the spot's text has been read.
    void Dig() {
        events->StartEvent(GetParam().spot, 0);
        if (!GetParam().withShovel) ReadToEnd();
    }
};

// A bar without room for every find leaves the spot undug, so it can be dug later.
TEST_P(FullBarTest, ADigThatWouldNotFitIsRefusedAndTheSpotStaysOpenUntilThereIsRoom) {
    const FullBarCase& c = GetParam();
    ItemName inHand = c.withShovel ? I::Shovel : I::NONE;
    // Any flag change writes the list, so this makes sure there is a saved list to look into
    // below. One trace alone has no follow-up text that could get in the way.
    events->ChangeEventFlag(E::CheckOthersHint1, true);
    Hold(c.held, inHand);
    Dig();
    EXPECT_EQ(Said(), kFull);
    // The refusal must come before any effect: no flag in memory or in the save, no sound, no
    // fade, no tick and no part of the finds.
    EXPECT_FALSE(events->GetEventFlagState(c.spot));
    EXPECT_FALSE(store.LoadBoolList(SaveKeys::EventFlagList)->at(static_cast<std::size_t>(c.spot)));
    EXPECT_FALSE(sound.Played("dig"));
    EXPECT_FALSE(screen->fader->gameObject().activeSelf());
    EXPECT_FALSE(checklist->IsHaving(I::SleepingBag));
    for (ItemName find : c.finds) EXPECT_FALSE(box->IsHaving(find));

    box->RemoveItemInSlots(c.toFree);
    // Adds nothing and only restores the selection for the second attempt.
    Hold({}, inHand);
    Dig();
    Frames(60);
    EXPECT_TRUE(events->GetEventFlagState(c.spot));
    for (ItemName find : c.finds) EXPECT_TRUE(box->IsHaving(find)) << EnumText(find);
}

// The bar has four slots. The first and third case fill it for a single find. The second leaves
// one slot free for two finds, 3 + 2 = 5, so nothing may be handed out; without the rope it is 2 +
// 2 = 4 and fits.
INSTANTIATE_TEST_SUITE_P(
    Spots, FullBarTest,
    ::testing::Values(
        FullBarCase{E::DigItem0, {I::Shovel, I::Knife, I::Rope, I::Saw}, true, I::Saw, {I::Compass}},
        FullBarCase{
            E::DigItem1, {I::Shovel, I::Knife, I::Rope}, true, I::Rope, {I::Lighter, I::SmartPhone_off}},
        FullBarCase{E::DigItem2, {I::Shovel, I::Knife, I::Rope, I::Saw}, false, I::Knife, {I::Pot}}));

TEST_F(FieldActionsTest, FishingTakesTheRodAndTheBaitAndLeavesTheFishInTheField) {
    Hold({I::FishingRod, I::Knife, I::Worm}, I::FishingRod);
    events->StartEvent(E::Fishing, 0);
    Timeline seen =
        Run({Sound("fishing"), FadeStarted(), Blacked(), InField(I::Fish, true), Holds(I::FishingRod, false),
             Holds(I::Worm, false), Sound("fish"), Shows(kCaught), Cleared()},
            150);
    // Everything changes at frame 90, after two seconds of black, and the message already opens
    // while the picture is still coming back. The fish appears in the field and the player has yet
    // to pick it up.
    EXPECT_EQ(seen, (Timeline{{"sound fishing", 0},
                              {"fade out starts", 0},
                              {"black", 30},
                              {"shown Fish", 90},
                              {"lost FishingRod", 90},
                              {"lost Worm", 90},
                              {"sound fish", 90},
                              {"says " + kCaught[0], 90},
                              {"picture back", 120}}));
    EXPECT_TRUE(box->IsHaving(I::Knife));
    EXPECT_EQ(store.LoadBoolList(SaveKeys::FieldItemsState), (BoolList{true, true, true, false, true}));
}

struct SunCase {
    float now;
    bool watched;
};

void PrintTo(const SunCase& c, std::ostream* os) { *os << c.now << " minutes"; }

class SunWindowTest : public FieldActionsTest, public ::testing::WithParamInterface<SunCase> {};

// The sun can be read from 180 to 320 minutes, both included.
TEST_P(SunWindowTest, TheSunIsWatchedOnlyInsideItsWindowAndOtherwiseTheSkyIsJustSeen) {
    // Both outcomes share the camera move and its timing; only the text, the cost and the flag
    // differ. Watching at 180 leaves the clock at 210, while at 179.5 it stays put and the flag
    // stays unset, so the player can try again later.
    const SunCase& c = GetParam();
    clock->SetCurrentTime(c.now);
    events->StartEvent(E::CheckTimeForSunMove, 0);
    Lines said = c.watched ? Lines{Own(E::CheckTimeForSunMove)} : kSky;
    EXPECT_EQ(Run({CameraMoves(), Shows(said)}, 40),
              (Timeline{{"camera moves", 1}, {"says " + said[0], 30}}));
    ReadToEnd();
    Frames(90);
    EXPECT_EQ(clock->GetCurrentTime(), c.watched ? c.now + 30 : c.now);
    EXPECT_EQ(events->GetEventFlagState(E::CheckTimeForSunMove), c.watched);
}

// Both bounds, and half a minute beyond each.
INSTANTIATE_TEST_SUITE_P(Bounds, SunWindowTest,
                         ::testing::Values(SunCase{179.5f, false}, SunCase{180, true}, SunCase{320, true},
                                           SunCase{320.5f, false}));

TEST_F(FieldActionsTest, ConfirmedObservationCostsItsOwnTimeAtOnceThenThirtyMinutesAndSetsTheFlagAtTheEnd) {
    Event& record = Record(E::CheckTimeForSunMove);
    record.hasBranchEvent = true;
    record.timeCost = 5;
    clock->SetCurrentTime(200);
    events->StartEvent(E::CheckTimeForSunMove, 0);
    // The text opens only at frame 30, after the camera move, so there would be nothing to read
    // before that.
    Frames(30);
    ReadToEnd();
    dialogue->TapYesButton();
    // Yes adds the record's own 5 minutes at once, 200 + 5 = 205, and the watching adds 30 a
    // second later, making 235. The flag waits for the closing text at frame 60.
    Timeline seen = Run({ClockAt(205), ClockAt(235), Shows(kSunRead), FlagSet(E::CheckTimeForSunMove)}, 90);
    EXPECT_EQ(seen, (Timeline{{"clock 205", 0},
                              {"clock 235", 30},
                              {"says " + kSunRead[0], 60},
                              {"flag CheckTimeForSunMove", 60}}));
    EXPECT_EQ(store.LoadFloat(SaveKeys::CurrentTime), 235.0f);
}

// The last minutes spent watching end the day; the play it erased must stay erased.
TEST_F(FieldActionsTest, AnObservationThatEndsTheDayWritesNothingAfterTheErase) {
    Event& record = Record(E::CheckTimeForSunMove);
    record.hasBranchEvent = true;
    // 320 + 160 + 30 = 510, which is late enough to end the day during the observation.
    record.timeCost = 160;
    // Puts a flag list into the store. Without it, the missing key below would not show that
    // anything was erased.
    events->ChangeEventFlag(E::CheckOthersHint1, true);
    clock->SetCurrentTime(320);
    events->StartEvent(E::CheckTimeForSunMove, 0);
    Frames(30);
    ReadToEnd();
    dialogue->TapYesButton();
    Frames(30);
    ASSERT_TRUE(events->gameOverFlag);
    EXPECT_FALSE(store.HasKey(SaveKeys::EventFlagList));
    // Runs past the moment at which the observation would otherwise have set its flag and shown
    // its closing text.
    Frames(60);
    EXPECT_FALSE(events->GetEventFlagState(E::CheckTimeForSunMove));
    EXPECT_FALSE(store.HasKey(SaveKeys::EventFlagList));
    EXPECT_FALSE(Showing(kSunRead));
}

class CallFollowUpTest : public FieldActionsTest,
                         public ::testing::WithParamInterface<std::vector<EventName>> {};

TEST_P(CallFollowUpTest, TellsOfTheOtherPersonOnlyWhenAllThreeTracesWereFound) {
    const std::vector<EventName>& traces = GetParam();
    for (EventName trace : traces) events->ChangeEventFlag(trace, true);
    events->ChangeEventFlag(E::Quiz4, true);
    events->CheckSceneEvent({2, 1});
    Hold({I::Pot}, I::Pot);
    events->StartEvent(E::TapSignalItem, 0);
    ReadToEnd();
    // The number of traces is enough because each case lists different ones.
    bool all = traces.size() == 3;
    const Lines& said = all ? kCalledAboutOthers : kCalled;
    Timeline expected{{"fade out starts", 0}, {"black", 30}, {"picture back", 60}, {"says " + said[0], 60}};
    if (all) expected["ticked OthersHelp"] = 60;
    // The tick is watched in both cases, so with two traces it must stay away for the full 90
    // frames. Both texts share their first line and thus the key; `Shows` separates them by the
    // lines still waiting.
    EXPECT_EQ(Run({FadeStarted(), Blacked(), Cleared(), Shows(said), Ticked(I::OthersHelp)}, 90), expected);
}

INSTANTIATE_TEST_SUITE_P(Traces, CallFollowUpTest,
                         ::testing::Values(std::vector<EventName>{E::CheckOthersHint1, E::CheckOthersHint3},
                                           std::vector<EventName>{E::CheckOthersHint1, E::CheckOthersHint2,
                                                                  E::CheckOthersHint3}));

TEST_F(FieldActionsTest, TheOtherPersonIsSuspectedOnlyOnceTheThirdTraceIsRead) {
    std::vector<Lines> said;
    // Deliberately out of numerical order: the suspicion depends on having all three, not on which
    // is read last.
    for (EventName trace : {E::CheckOthersHint2, E::CheckOthersHint1, E::CheckOthersHint3}) {
        events->StartEvent(trace, 0);
        ReadToEnd();
        said.push_back(Said());
    }
    EXPECT_EQ(said, (std::vector<Lines>{{},
                                        {},
                                        {"これだけ近くに同じ人物のものと思われるものがあるのはおかしい。",
                                         "自分以外にも遭難者がいるかもしれない。"}}));
}

TEST_F(FieldActionsTest, QuizZeroOpensOnlyWithItsHintInTheBar) {
    events->StartEvent(E::Quiz0, 0);
    ReadToEnd();
    EXPECT_EQ(Said(), Lines{"気のせいか。"});
    EXPECT_EQ(quizPanel->OpenQuiz(), -1);

    // Closes the remark so that the second attempt starts with an empty dialogue. This time the
    // hint is in the bar without being selected, which is enough.
    dialogue->EndDialogue();
    Hold({I::Quiz0Hint});
    events->StartEvent(E::Quiz0, 0);
    ReadToEnd();
    EXPECT_EQ(quizPanel->OpenQuiz(), 0);
    EXPECT_TRUE(Said().empty());
}

// The events that hand the player straight to a puzzle, each with what it asks for in hand.
struct PuzzleDoor {
    // `selected` is NONE where having the item in the bar is enough; the shovel and the knife have
    // to be in hand.
    E event;
    std::vector<ItemName> held;
    ItemName selected;
    int quiz;
};

class PuzzleDoorTest : public FieldActionsTest, public ::testing::WithParamInterface<PuzzleDoor> {};

TEST_P(PuzzleDoorTest, TheEventOpensItsQuiz) {
    const PuzzleDoor& door = GetParam();
    Hold(door.held, door.selected);
    events->StartEvent(door.event, 0);
    // No frame is stepped in between, so the quiz has to open within the event call itself.
    EXPECT_EQ(quizPanel->OpenQuiz(), door.quiz);
}

INSTANTIATE_TEST_SUITE_P(Events, PuzzleDoorTest,
                         ::testing::Values(PuzzleDoor{E::Check_goto_upperpos, {I::IceAxe}, I::NONE, 1},
                                           PuzzleDoor{E::Check_goto_riverside2, {I::IceAxe}, I::NONE, 2},
                                           PuzzleDoor{E::CanBivouac, {I::Shovel}, I::Shovel, 3},
                                           PuzzleDoor{E::Quiz4, {}, I::NONE, 4},
                                           PuzzleDoor{E::Quiz6, {I::Knife}, I::Knife, 6}));

TEST_F(FieldActionsTest, QuizFiveOpensOneSecondAfterTheCameraTurnsToTheSun) {
    events->ChangeEventFlag(E::CheckTimeForSunMove, true);
    events->StartEvent(E::Quiz5, 0);
    ReadToEnd();
    // Counted from the closing of the text: the camera is on its way at frame 1 and the quiz
    // follows at 30. The dialogue box must be gone by then so that it does not cover the puzzle.
    EXPECT_EQ(Run({CameraMoves(), QuizOpen(5)}, 40), (Timeline{{"camera moves", 1}, {"quiz 5", 30}}));
    EXPECT_FALSE(dialogue->dialogueBox->activeSelf());
}

}  // namespace
}  // namespace yuki::test
