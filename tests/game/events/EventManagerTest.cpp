/*
 * Checks how story events are started and remembered: by name or id, by a tap on an object in the
 * field, and by arriving in a scene. A test first sets flags, held items or the camera, then
 * triggers the event and looks at what was said, logged, saved or shown. The dialogue outlives a
 * single event, so a test that expects silence after an earlier text closes that text first.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/events/CompassGimic.h"
#include "game/events/EventObject.h"
#include "tests/game/events/EventsFixture.h"

namespace yuki::test {
namespace {

// Counts exact matches of the whole line. The fixture clears the log at the end of its set-up, so
// only lines caused by the test itself are counted.
int LogCount(const std::string& text) {
    int n = 0;
    for (const Log::Line& line : Log::Lines()) n += line.text == text;
    return n;
}

class EventManagerTest : public EventsFixture {};

// `added` and `removed` count log lines, not elements: a list of 40 gains 8 flags and one of 50
// loses 2, yet either correction is logged once.
struct LoadedLength {
    std::size_t saved;
    int added, removed;
};

class FlagListLengthTest : public EventsFixture, public ::testing::WithParamInterface<LoadedLength> {};

TEST_P(FlagListLengthTest, ALoadedListIsCutOrPaddedToTheRecordsAndKeepsItsPositions) {
    const LoadedLength& c = GetParam();
    BoolList loaded(c.saved);
    // Runs true, false, true, true, false, true, so a list shifted by one place would not compare
    // equal.
    for (std::size_t i = 0; i < loaded.size(); ++i) loaded[i] = i % 3 != 1;
    events->SetEventFlagList(loaded);

    const BoolList& flags = events->GetEventFlagList();
    ASSERT_EQ(flags.size(), 48u);
    // The length is tested first because `loaded` has nothing past `c.saved`. With 40 saved, flags
    // 40 to 47 are padding and must be false.
    for (std::size_t i = 0; i < flags.size(); ++i) EXPECT_EQ(flags[i], i < c.saved && loaded[i]) << i;
    EXPECT_EQ(LogCount("add eventflagListElement"), c.added);
    EXPECT_EQ(LogCount("remove eventflagListElement"), c.removed);
}

INSTANTIATE_TEST_SUITE_P(Lengths, FlagListLengthTest,
                         ::testing::Values(LoadedLength{40, 1, 0}, LoadedLength{50, 0, 1},
                                           LoadedLength{48, 0, 0}, LoadedLength{0, 1, 0}));

TEST_F(EventManagerTest, FlagsAreFoundByNameAndSavedOnEveryChange) {
    events->ChangeEventFlag(EventName::NONE, true);
    EXPECT_FALSE(store.HasKey(SaveKeys::EventFlagList));
    EXPECT_FALSE(Flag(EventName::NONE));

    events->ChangeEventFlag(EventName::Quiz4, true);
    EXPECT_TRUE(Flag(EventName::Quiz4));
    ASSERT_TRUE(SavedFlags());
    EXPECT_TRUE(SavedFlags()->at(static_cast<std::size_t>(EventName::Quiz4)));

    // Valid ids run from 0 to 47; the neighbours 48 and -1 must leave the saved list as it is.
    events->ChangeEventFlagById(static_cast<int>(EventName::Quiz4), false);
    events->ChangeEventFlagById(48, true);
    events->ChangeEventFlagById(-1, true);
    EXPECT_EQ(*SavedFlags(), BoolList(48, false));
}

TEST_F(EventManagerTest, ASecondTapOfAnEventThatSavesOnlyWritesItsLogLine) {
    GameObject& spot = GameObject::Create("spot");
    BindEventObject(spot, EventName::CantGo, 0).OnTap();
    EXPECT_EQ(Said(), std::vector<std::string>{Own(EventName::CantGo)});
    EXPECT_TRUE(SavedFlags()->at(static_cast<std::size_t>(EventName::CantGo)));
    CloseDialogue();

    spot.GetComponent<EventObject>()->OnTap();
    EXPECT_TRUE(Said().empty());
    EXPECT_EQ(LogCount("EventObject CantGo is clicked"), 2);
}

TEST_F(EventManagerTest, ASpotWithoutAnEventOnlyWritesItsLogLine) {
    GameObject& spot = GameObject::Create("spot");
    BindEventObject(spot, EventName::NONE, 0).OnTap();
    EXPECT_TRUE(Said().empty());
    EXPECT_EQ(Log::Lines().size(), 1u);
    EXPECT_TRUE(Log::Contains("EventObject NONE is clicked"));
}

TEST_F(EventManagerTest, TheSubTypeOfTheLatestStartIsTheOneInForce) {
    Hold({ItemName::Knife, ItemName::SnowShoe_Branch}, ItemName::SnowShoe_Branch);
    // Sub type 1 only gives the hint about the branch, while the tap below carries 0, which makes
    // the snowshoes. Had the 1 been kept, the tap would repeat the hint.
    Start(EventName::CreateSnowShoe, 1);
    EXPECT_EQ(Said(), std::vector<std::string>{"かんじきを作るのに使えそうだ。"});

    GameObject& spot = GameObject::Create("spot");
    BindEventObject(spot, EventName::CreateSnowShoe, 0).OnTap();
    EXPECT_EQ(Said(), std::vector<std::string>{"かんじきを手に入れた。"});
    EXPECT_TRUE(box->IsHaving(ItemName::SnowShoe));
}

// One arrival and its expected effects. A `farClip` of 1000 means the view distance was left
// alone, as the test puts that value in beforehand.
struct Arrival {
    int scene, direction;
    bool turning, gameOver;
    std::vector<std::string> said;
    float farClip;
    bool wearsSnowShoes = false;
};

class SceneEntryTest : public EventsFixture, public ::testing::WithParamInterface<Arrival> {};

TEST_P(SceneEntryTest, ArrivalStartsTheFixedEventsAndSetsTheViewDistance) {
    const Arrival& c = GetParam();
    eye->farClipPlane = 1000;
    camera->buttonEnabled = !c.turning;
    events->gameOverFlag = c.gameOver;
    if (c.wearsSnowShoes) {
        checklist->SetItem(ItemName::SnowShoe);
        CloseDialogue();
    }
    events->CheckSceneEvent({c.scene, c.direction});
    EXPECT_EQ(Said(), c.said);
    EXPECT_FLOAT_EQ(eye->farClipPlane, c.farClip);
}

// Scenes 0 and 1 get a distance of 90, scenes 2 and 3 one of 120. A turn in progress or a finished
// game keeps 1000 and silences even the views that otherwise speak.
INSTANTIATE_TEST_SUITE_P(
    Views, SceneEntryTest,
    ::testing::Values(Arrival{0, 0, false, false, {"OPEventの話"}, 90}, Arrival{0, 1, false, false, {}, 90},
                      Arrival{1, 2, false, false, {"HasSnowShoeの話"}, 90},
                      Arrival{1, 2, true, false, {}, 1000},
                      // The deep snow is no news on snowshoes.
                      Arrival{1, 2, false, false, {}, 90, true}, Arrival{2, 1, false, false, {}, 120},
                      Arrival{3, 0, false, false, {}, 120}, Arrival{0, 0, false, true, {}, 1000},
                      Arrival{2, 0, false, true, {}, 1000}));

TEST_F(EventManagerTest, TurningToTheSnowShoeViewStartsNothingButArrivingThereDoes) {
    // Both halves end at scene 1, view 2, and only the way there differs. A scene change keeps the
    // view, so it has to start from view 2.
    camera->SetSceneState(1, 1);
    camera->TurnRight();
    ASSERT_EQ(camera->GetSceneState(), (IntList{1, 2}));
    EXPECT_TRUE(Said().empty());
    EXPECT_FALSE(Flag(EventName::HasSnowShoe));

    camera->SetSceneState(0, 2);
    camera->ChangeCurrentScene(1);
    ASSERT_EQ(camera->GetSceneState(), (IntList{1, 2}));
    EXPECT_EQ(Said(), std::vector<std::string>{"HasSnowShoeの話"});
}

TEST_F(EventManagerTest, TheOpeningRunsOnlyOnTheFirstArrival) {
    events->CheckSceneEvent({0, 0});
    EXPECT_EQ(Said(), std::vector<std::string>{"OPEventの話"});
    CloseDialogue();
    events->CheckSceneEvent({4, 1});
    events->CheckSceneEvent({0, 0});
    EXPECT_TRUE(Said().empty());
}

TEST_F(EventManagerTest, TheCompassPartIsPlacedOnlyFromTheSelectedSlotAndOnce) {
    GameObject& stand = GameObject::Create("stand");
    CompassGimic& gimic = BuildCompassGimic(stand);
    Frames(1);
    // Two refusals follow: the part is held but nothing is selected, then the knife is selected.
    // `Hold` with an empty list adds nothing and only changes the selection.
    Hold({ItemName::Knife, ItemName::Compass_Part});
    gimic.OnTap();
    Hold({}, ItemName::Knife);
    gimic.OnTap();
    EXPECT_FALSE(gimic.compass_part->activeSelf());
    EXPECT_FALSE(Flag(EventName::CompassPart_Set));

    Hold({}, ItemName::Compass_Part);
    gimic.OnTap();
    EXPECT_TRUE(gimic.compass_part->activeSelf());
    EXPECT_EQ(Owned(), std::vector<ItemName>{ItemName::Knife});
    EXPECT_TRUE(SavedFlags()->at(static_cast<std::size_t>(EventName::CompassPart_Set)));

    gimic.OnTap();
    EXPECT_TRUE(gimic.compass_part->activeSelf());
    EXPECT_EQ(Owned(), std::vector<ItemName>{ItemName::Knife});
}

TEST_F(EventManagerTest, AStandMadeAfterThePartWasPlacedShowsIt) {
    // The flag is set before the stand exists, so the part has to appear without a tap.
    events->ChangeEventFlag(EventName::CompassPart_Set, true);
    GameObject& stand = GameObject::Create("stand");
    CompassGimic& gimic = BuildCompassGimic(stand);
    Frames(1);
    EXPECT_TRUE(gimic.compass_part->activeSelf());
}

}  // namespace
}  // namespace yuki::test
