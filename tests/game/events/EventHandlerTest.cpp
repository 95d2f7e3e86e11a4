/*
 * Taps events in a small game world and checks what each one does with the items held, the
 * selected item and the flags already set. A test prepares the bar and the scene first, then calls
 * Start, and afterwards compares the spoken lines, the bar, the checklist and the event's flag.
 * Many cases are table rows run by one parameterised test, and those that need several taps in
 * order have their own tests. State stays between taps in one test, so the order of the calls
 * matters there.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "tests/game/events/EventsFixture.h"

namespace yuki::test {
namespace {

using Items = std::vector<ItemName>;
using Lines = std::vector<std::string>;

// Works on its own copy, so that two bars compare equal whatever the order of their slots. An item
// held twice still counts twice.
Items Sorted(Items items) {
    std::sort(items.begin(), items.end());
    return items;
}

class EventHandlerTest : public EventsFixture {};

// One tap on an event with some items held and one of them (or none) selected.
struct Try {
    // The event tapped, and also the one whose flag is compared afterwards.
    EventName event;
    Items held;
    ItemName selected;
    int subType;
    // The full contents of the bar after the tap, in any order, so an item wrongly kept or wrongly
    // taken both fail.
    Items heldAfter;
    ItemName ticked;  // NONE: nothing ticked
    bool flagAfter;
    // An empty list means that the tap must say nothing.
    Lines said;
};

// GoogleTest finds this overload through the type's namespace and uses it to name the row in a
// failure message.
void PrintTo(const Try& t, std::ostream* os) {
    *os << EnumText(t.event) << " selecting " << EnumText(t.selected) << " sub " << t.subType;
}

class SelectedItemTest : public EventsFixture, public ::testing::WithParamInterface<Try> {};

TEST_P(SelectedItemTest, TheRightThingInHandDoesTheWorkAndAnythingElseTellsTheEventsText) {
    const Try& c = GetParam();
    // The items and the selection must be in place before the event starts, because it acts on
    // them at once.
    Hold(c.held, c.selected);
    Start(c.event, c.subType);
    EXPECT_EQ(Said(), c.said);
    EXPECT_EQ(Sorted(Owned()), Sorted(c.heldAfter));
    EXPECT_EQ(Flag(c.event), c.flagAfter);
    // The checklist is compared for these four needs, and each must be ticked exactly when the row
    // names it. A row with kNone therefore demands that all four stay open.
    for (ItemName need : {ItemName::SnowShoe, ItemName::Water, ItemName::BonFire, ItemName::FireTorch})
        EXPECT_EQ(checklist->IsHaving(need), need == c.ticked) << EnumText(need);
}

using E = EventName;
using I = ItemName;
const I kNone = I::NONE;

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, SelectedItemTest, ::testing::Values(
    Try{E::IsDropRock, {I::CrowBar, I::Knife}, I::Knife, 0, {I::CrowBar, I::Knife}, kNone, false, {"IsDropRockの話"}},
    Try{E::IsDropRock, {I::CrowBar}, kNone, 0, {I::CrowBar}, kNone, false, {"IsDropRockの話"}},
    Try{E::GetBottle, {I::CrowBar}, I::CrowBar, 0, {I::CrowBar, I::Bottle}, kNone, true, {"Bottleを手に入れた。"}},
    Try{E::GetBottle, {I::Knife}, I::Knife, 0, {I::Knife}, kNone, false, {"GetBottleの話"}},
    // A full bar takes no bottle, and the spot stays open for when there is room.
    Try{E::GetBottle, {I::CrowBar, I::Knife, I::Rope, I::Saw}, I::CrowBar, 0, {I::CrowBar, I::Knife, I::Rope, I::Saw},
        kNone, false, {"これ以上持てない。"}},
    Try{E::FetchWater, {I::Bottle}, I::Bottle, 0, {}, I::Water, false, {"Waterを手に入れた。"}},
    Try{E::FetchWater, {I::Bottle}, kNone, 0, {I::Bottle}, kNone, false, {}},
    Try{E::CreateSnowShoe, {I::Knife, I::SnowShoe_Branch, I::Rope}, I::Rope, 1, {I::Knife, I::Rope, I::SnowShoe},
        kNone, true, {"かんじきを手に入れた。"}},
    Try{E::CreateSnowShoe, {I::Knife, I::SnowShoe_Branch, I::Rope}, I::Rope, 0,
        {I::Knife, I::SnowShoe_Branch, I::Rope}, kNone, false, {"かんじきを作るのに使えそうだ。"}},
    Try{E::CreateSnowShoe, {I::SnowShoe_Branch}, I::SnowShoe_Branch, 0, {I::SnowShoe_Branch}, kNone, false,
        {"かんじきを作るのに使えそうだ。"}},
    Try{E::CreateFishingRod, {I::Knife, I::FishHook, I::Rod_Branch}, I::Knife, 0, {I::Knife, I::FishingRod}, kNone,
        false, {"FishingRodを手に入れた。"}},
    Try{E::CreateFishingRod, {I::Knife, I::Rod_Branch}, I::Knife, 0, {I::Knife, I::Rod_Branch}, kNone, false, {}},
    Try{E::Fishing, {I::FishingRod}, I::FishingRod, 0, {I::FishingRod}, kNone, false, {"魚の餌が必要だ。"}},
    Try{E::Fishing, {I::FishingRod}, kNone, 0, {I::FishingRod}, kNone, false, {}},
    Try{E::DigItem0, {I::Shovel}, I::Shovel, 0, {I::Shovel, I::Compass}, kNone, true, {"Compassを手に入れた。"}},
    Try{E::DigItem1, {I::Shovel}, kNone, 0, {I::Shovel}, kNone, false, {"DigItem1の話"}},
    Try{E::CanBivouac, {I::Shovel}, I::Shovel, 0, {I::Shovel}, kNone, false, {"どのように雪洞を掘ろう。"}},
    Try{E::CanBivouac, {I::Shovel}, kNone, 0, {I::Shovel}, kNone, false, {"CanBivouacの話"}},
    Try{E::Quiz6, {I::Knife}, I::Knife, 0, {I::Knife}, kNone, false, {"Quiz6の話"}},
    Try{E::Quiz6, {I::Knife}, kNone, 0, {I::Knife}, kNone, false, {}},
    Try{E::Check_goto_upperpos, {I::IceAxe}, kNone, 0, {I::IceAxe}, kNone, false,
        {"一番下(●)から一番上(★)までの経路で、経路上の数字の合計が最小の経路を考えよう!",
         "進める方向は四角に接してる４方向に限ります。"}},
    Try{E::Check_goto_upperpos, {}, kNone, 0, {}, kNone, false, {"Check_goto_upperposの話"}},
    Try{E::Check_goto_riverside2, {I::IceAxe}, kNone, 0, {I::IceAxe}, kNone, false,
        {"ゴールの数字と一致する経路を進もう!"}},
    Try{E::Check_goto_bigtreepos, {I::Knife}, I::Knife, 0, {I::Knife}, kNone, false, {"Check_goto_bigtreeposの話"}},
    Try{E::Check_goto_DarkCave, {}, kNone, 0, {}, kNone, false, {"Check_goto_DarkCaveの話"}},
    Try{E::IsCatchSignal, {}, kNone, 0, {}, kNone, true, {"IsCatchSignalの話"}},
    Try{E::DangerZone, {}, kNone, 0, {}, kNone, true, {}}));
// clang-format on

TEST_F(EventHandlerTest, PathsOpenOnTheirConditions) {
    struct Case {
        EventName event;
        Items held;
        int scene;
    };
    // The held items differ as well as the goals: the way to scene 4 is tried with the rope, the
    // other two with nothing further added to the bar.
    for (const Case& c : {Case{E::Check_goto_bottompos, {I::Rope}, 4}, Case{E::Check_goto_upperpos, {}, 2},
                          Case{E::Check_goto_riverside2, {}, 9}}) {
        // Each case starts again from scene 5, which is none of the goals, so a path that stays
        // shut cannot pass because of the case before.
        camera->SetSceneState(5, 0);
        // With both quizzes solved, the taps lead straight to the scenes. In the table above,
        // where they are unsolved, the same paths to scenes 2 and 9 give a text or a puzzle
        // instead.
        events->ChangeEventFlag(E::Quiz1, true);
        events->ChangeEventFlag(E::Quiz2, true);
        Hold(c.held);
        Start(c.event);
        EXPECT_EQ(camera->GetSceneState()[0], c.scene) << EnumText(c.event);
    }
}

TEST_F(EventHandlerTest, TheBigTreeSceneIsOpenWhateverIsSelectedOnceTheTreeIsGone) {
    // Takes the tree away directly, so the test does not depend on how it is felled.
    Place(I::Obstacle_tree, false);
    Hold({I::Saw, I::Knife});
    for (ItemName selected : {kNone, I::Saw, I::Knife}) {
        camera->SetSceneState(5, 0);
        // The empty list adds nothing and only changes the selection, as the saw and the knife are
        // in the bar from the first Hold.
        Hold({}, selected);
        Start(E::Check_goto_bigtreepos);
        EXPECT_EQ(camera->GetSceneState()[0], 6) << EnumText(selected);
    }
}

// The taps run in order on one fire and each builds on the last. The rock makes stage 1, the wood
// 2 and the lighter 3. The lighter tried at stage 1 only brings a hint, because there is nothing
// to burn yet.
TEST_F(EventHandlerTest, TheFireIsBuiltOneStageATapAndThenWarmsThePhoneAndLightsTheTorch) {
    Hold({I::Rock_Firebase, I::FireWood, I::Lighter, I::SmartPhone_off});
    struct Step {
        ItemName selected;
        int stages;
        Lines said;
    };
    const Step steps[] = {
        {kNone, 0, {"CheckFireの話"}},
        {I::Rock_Firebase, 1, {}},
        {I::Lighter, 1, {"なにか長時間燃えるものがあれば設置しよう。"}},
        {I::FireWood, 2, {}},
        {kNone, 2, {"なにか火がつけられるものがないか探そう。"}},
        {I::Lighter, 3, {"BonFireを手に入れた。"}},
        {I::SmartPhone_off, 3, {"スマホの温度が少しあがったら電源が付くようになった。"}},
    };
    for (const Step& s : steps) {
        Hold({}, s.selected);
        Start(E::CheckFire);
        EXPECT_EQ(Said(), s.said) << EnumText(s.selected);
        // Each part counts as 0 or 1, so the sum is the number of stages standing, from 0 for bare
        // ground to 3 for a burning fire.
        int stages = Present(I::FireBase_Set) + Present(I::FireWood_Set) + Present(I::Fire_Set);
        EXPECT_EQ(stages, s.stages) << EnumText(s.selected);
    }
    // The rock, the wood and the lighter are used up and the cold phone has become the working
    // one. The bonfire is a tick in the checklist and takes no slot.
    EXPECT_EQ(Owned(), Items{I::SmartPhone_on});
    EXPECT_TRUE(checklist->IsHaving(I::BonFire));
    EXPECT_TRUE(sound.Played("fired"));
    // Lighting the fire and warming the phone must not give the torch as well; that takes the
    // further tap below with nothing selected.
    EXPECT_FALSE(checklist->IsHaving(I::FireTorch));

    Hold({}, kNone);
    Start(E::CheckFire);
    EXPECT_TRUE(checklist->IsHaving(I::FireTorch));
    EXPECT_TRUE(events->torchLight->activeSelf());
    CloseDialogue();
    // With the torch already lit, another tap has nothing left to give and must stay silent.
    Start(E::CheckFire);
    EXPECT_TRUE(Said().empty());
}

// One attempt to call for help: the state of the fourth quiz, the scene, the item in hand and the
// spot's sub-type, with whether the call gets through.
struct Call {
    bool quiz4Solved;
    int scene;
    ItemName selected;
    int subType;
    bool calls;
};

void PrintTo(const Call& c, std::ostream* os) {
    *os << "quiz4 " << c.quiz4Solved << " scene " << c.scene << " " << EnumText(c.selected) << " sub "
        << c.subType;
}

class CallForHelpTest : public EventsFixture, public ::testing::WithParamInterface<Call> {};

TEST_P(CallForHelpTest, TheCallNeedsTheSolvedPasswordReceptionAndTheSpotsOwnTool) {
    // Every result below follows from the one expected answer, so a call that half succeeds, for
    // example with a sound but no tick, fails.
    const Call& c = GetParam();
    events->ChangeEventFlag(E::Quiz4, c.quiz4Solved);
    // Tells the events which scene the player is in, since the same spot and tool must fail
    // elsewhere.
    events->CheckSceneEvent({c.scene, 1});
    Hold({I::Knife, I::Pot, I::SmartPhone_on}, c.selected);
    // Sounds and log are emptied after the setup, so what is found later comes from this tap.
    sound.clips.clear();
    Log::Clear();
    Start(E::TapSignalItem, c.subType);

    EXPECT_EQ(Said(), c.calls ? Lines{"TapSignalItemの話"} : Lines{});
    EXPECT_EQ(Flag(E::TapSignalItem), c.calls);
    EXPECT_EQ(checklist->IsHaving(I::CallForHelp), c.calls);
    EXPECT_EQ(Log::Contains("success to call"), c.calls);
    EXPECT_EQ(sound.Played("call"), c.calls);
    // A call that gets through uses up both the pot and the phone, whichever was selected, and
    // leaves the knife. A failed one takes nothing.
    Items kept = c.calls ? Items{I::Knife} : Items{I::Knife, I::Pot, I::SmartPhone_on};
    EXPECT_EQ(Owned(), kept);
}

// Most failing rows differ from a working one in a single point. The first lacks only the solved
// quiz, the fourth only the right scene, and the last only a selection. The pot works in scene 2
// with sub-type 0, and the phone in scene 3 with sub-type 1.
INSTANTIATE_TEST_SUITE_P(Rows, CallForHelpTest,
                         ::testing::Values(Call{false, 2, I::Pot, 0, false}, Call{true, 2, I::Pot, 0, true},
                                           Call{true, 3, I::SmartPhone_on, 1, true},
                                           Call{true, 5, I::Pot, 0, false}, Call{true, 2, I::Pot, 1, false},
                                           Call{true, 3, I::SmartPhone_on, 0, false},
                                           Call{true, 2, kNone, 0, false}));

TEST_F(EventHandlerTest, TheCallIsMadeOnlyOnce) {
    events->ChangeEventFlag(E::Quiz4, true);
    events->CheckSceneEvent({2, 1});
    Hold({I::Pot, I::SmartPhone_on}, I::Pot);
    Start(E::TapSignalItem, 0);
    CloseDialogue();
    // The report of the call follows; it is read and closed too.
    Frames(90);
    CloseDialogue();
    // The first call has left its sound in the list, which would fail the last check if it stayed.
    sound.clips.clear();
    Hold({}, I::SmartPhone_on);
    Start(E::TapSignalItem, 1);
    EXPECT_TRUE(Said().empty());
    EXPECT_FALSE(sound.Played("call"));
}

TEST_F(EventHandlerTest, TheWormSpotStaysOpenUntilTheWormFitsIntoTheBar) {
    // Four items fill the bar, so the worm has no slot to go to.
    Hold({I::Knife, I::Rope, I::Saw, I::Shovel});
    Start(E::GetWorm);
    dialogue->TapYesButton();
    EXPECT_EQ(Said(), Lines{"これ以上持てない。"});
    EXPECT_FALSE(box->IsHaving(I::Worm));
    // The flag must stay unset after the refusal, or the spot would count as done and the worm
    // could not be fetched later.
    EXPECT_FALSE(Flag(E::GetWorm));

    // One free slot is enough for the same question and answer to succeed now.
    box->RemoveItemInSlots(I::Saw);
    Start(E::GetWorm);
    dialogue->TapYesButton();
    EXPECT_TRUE(box->IsHaving(I::Worm));
    EXPECT_TRUE(Flag(E::GetWorm));
    // The saved list is indexed by the event's value. Checking it shows that the flag is in the
    // save as well as in the running game.
    EXPECT_TRUE(SavedFlags()->at(static_cast<std::size_t>(E::GetWorm)));
}

class SnowShoeTest : public EventsFixture, public ::testing::WithParamInterface<ItemName> {};

// The shoes are put on and ticked with either selection. With the knife selected they also stay in
// the bar, since only the selected slot is emptied.
TEST_P(SnowShoeTest, SnowShoesAreWornAndLeaveTheBarOnlyFromTheSelectedSlot) {
    Hold({I::SnowShoe, I::Knife}, GetParam());
    Start(E::PutSnowShoeOn);
    dialogue->TapYesButton();
    EXPECT_EQ(Said(), Lines{"かんじきを足に装着した。"});
    EXPECT_TRUE(checklist->IsHaving(I::SnowShoe));
    EXPECT_EQ(box->IsHaving(I::SnowShoe), GetParam() != I::SnowShoe);
}

INSTANTIATE_TEST_SUITE_P(Selections, SnowShoeTest, ::testing::Values(I::SnowShoe, I::Knife));

TEST_F(EventHandlerTest, EachTraceOfTheOtherPersonCountsAtOnceAndOnlyOnce) {
    for (EventName trace : {E::CheckOthersHint1, E::CheckOthersHint2, E::CheckOthersHint3}) {
        Start(trace);
        EXPECT_TRUE(Flag(trace));
        EXPECT_EQ(Said(), Lines{Own(trace)});
        // Answering no still leaves the trace counted, as the flag was set when the text appeared.
        // The frames after it give the window time to close before the next tap.
        dialogue->TapNoButton();
        Frames(10);
        // The last trace leads to the suspicion about another person; that is read and closed.
        if (trace == E::CheckOthersHint3) CloseDialogue();
        Start(trace);
        EXPECT_TRUE(Said().empty());
    }
}

// Quiz 5 is silent until the flag for the sun's movement is set and then tells its own text. Quiz
// 4 needs no such flag here and asks for the password in place of its own text.
TEST_F(EventHandlerTest, TheFifthQuizWaitsForTheSunAndTheFourthAsksForThePassword) {
    Start(E::Quiz5);
    EXPECT_TRUE(Said().empty());
    events->ChangeEventFlag(E::CheckTimeForSunMove, true);
    Start(E::Quiz5);
    EXPECT_EQ(Said(), Lines{"Quiz5の話"});
    Start(E::Quiz4);
    EXPECT_EQ(Said(), Lines{"パスワードは..."});
}

TEST_F(EventHandlerTest, TheNightsEventsBringTheBlizzard) {
    struct Case {
        EventName event;
        int subType;
    };
    // Sub-type 7 is neither of the two that lead to a survival, and the blizzard must come for it
    // all the same.
    for (const Case& c : {Case{E::BadEnd6, 0}, Case{E::BadEnd6, 1}, Case{E::BadEnd6, 7},
                          Case{E::SurviveEnd1, 0}, Case{E::SurviveEnd4, 0}}) {
        // The snow and the flags are reset for each case, so that neither the blizzard nor a flag
        // left by an earlier event can decide the result.
        events->eventSnow->SetActive(false);
        events->SetEventFlagList(BoolList(48, false));
        Start(c.event, c.subType);
        EXPECT_TRUE(events->eventSnow->activeSelf()) << EnumText(c.event) << " " << c.subType;
    }
    // The counterexample: an event that is not part of the night must leave the blizzard off.
    events->eventSnow->SetActive(false);
    Start(E::CantGo);
    EXPECT_FALSE(events->eventSnow->activeSelf());
}

}  // namespace
}  // namespace yuki::test
