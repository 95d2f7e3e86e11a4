/*
 * Checks which hint rows are visible for a given state of play. A table pairs a row with a list of
 * facts and the expected visibility; each fact is applied to the manager that owns that part of
 * the state, then the panel is opened and the row is read. Facts have to be in place before the
 * panel opens, because that is when visibility is decided. Two further tests cover rows that show
 * together and a panel that stays as it was while open.
 */
#include <gtest/gtest.h>

#include <variant>

#include "game/endings/EndingManager.h"
#include "game/events/EventManager.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/world/FieldItemManager.h"
#include "game/world/TimeController.h"
#include "tests/game/hints/HintSceneFixture.h"
#include "tests/support/Frames.h"

namespace yuki {
namespace {

using test::kFrame;

using I = ItemName;
using E = EventName;
using H = HintName;

// One fact of the play's state.
struct Have {
    // Goes into the item box, unlike a Tick, which goes into the box of required items. The rules
    // read the two separately, so using the wrong one changes the outcome of a case.
    I item;
};
struct Tick {
    I item;
};
struct Field {
    I object;
    // False matters as much as true: Quiz2Hint needs Obstacle_tree gone, while GotoBigtree needs
    // it standing.
    bool shown;
};
struct Flag {
    // Can only be raised. A case that needs the flag down leaves the fact out and relies on the
    // fresh scene.
    E event;
};
struct Clock {
    // Given to the time controller as the current time. The SunMove cases sit on both sides of
    // each limit: 179 hides the row, 180 and 320 show it, 321 hides it, so both ends belong to the
    // range.
    float minutes;
};
struct Survived {};
using Fact = std::variant<Have, Tick, Field, Flag, Clock, Survived>;

// The visitor has one overload for each kind of fact, and std::visit calls the one matching the
// kind held. A kind added to Fact without an overload here does not compile, so no fact can be
// skipped silently.
void Apply(const Fact& fact) {
    struct {
        void operator()(Have f) { ItemBox::instance()->SetItem(f.item); }
        void operator()(Tick f) { RequiredItemBox::instance()->SetItem(f.item); }
        // Needs the object to be known to the field manager; the fixture adds Obstacle_tree,
        // Terrain_Base and DropRock when the content does not have them active.
        void operator()(Field f) {
            FieldItemManager::instance()->ChangeActiveStateWithOutSave(f.object, f.shown);
        }
        void operator()(Flag f) { EventManager::instance()->ChangeEventFlag(f.event, true); }
        void operator()(Clock f) { TimeController::instance()->SetCurrentTime(f.minutes); }
        void operator()(Survived) { EndingManager::instance()->survivedFlag = true; }
    } visit;
    std::visit(visit, fact);
}

struct Case {
    H row;
    // Applied in order on top of a new game. An empty list tests the row against the starting
    // state alone.
    std::vector<Fact> facts;
    // For the named row only. Other rows may open from the same facts without failing the case:
    // the Quiz2 flag with Terrain_Base hidden opens both WhereIsQuiz3Hint and WhereIsSleepingBag.
    bool visible;
};

// Each row with all its conditions met, then with each one failing in turn. Field objects the
// rule reads are always set, so the start of a play cannot decide a case.
const Case kCases[] = {
    {H::Quiz0Hint, {Have{I::Quiz0Hint}}, true},
    {H::Quiz0Hint, {}, false},
    {H::Quiz1Hint, {Have{I::IceAxe}}, true},
    {H::Quiz1Hint, {Have{I::IceAxe}, Flag{E::Quiz1}}, false},
    {H::Quiz1Hint, {}, false},
    {H::HowToCreateSnowShoe, {Flag{E::Quiz1}}, true},
    {H::HowToCreateSnowShoe, {Flag{E::Quiz1}, Tick{I::SnowShoe}}, false},
    {H::HowToCreateSnowShoe, {}, false},
    {H::GotoBigtree, {Have{I::Rope}, Field{I::Obstacle_tree, true}}, true},
    {H::GotoBigtree, {Have{I::Rope}, Field{I::Obstacle_tree, false}}, false},
    {H::GotoBigtree, {Field{I::Obstacle_tree, true}}, false},
    {H::Quiz2Hint, {Field{I::Obstacle_tree, false}}, true},
    {H::Quiz2Hint, {Field{I::Obstacle_tree, true}}, false},
    {H::Quiz2Hint, {Field{I::Obstacle_tree, false}, Flag{E::Quiz2}}, false},
    {H::WhereIsQuiz3Hint, {Flag{E::Quiz2}, Field{I::Terrain_Base, false}}, true},
    {H::WhereIsQuiz3Hint, {Field{I::Terrain_Base, false}}, false},
    {H::WhereIsQuiz3Hint, {Flag{E::Quiz2}, Have{I::Compass}, Field{I::Terrain_Base, false}}, false},
    {H::WhereIsQuiz3Hint, {Flag{E::Quiz2}, Field{I::Terrain_Base, true}}, false},
    {H::Quiz3Hint, {Have{I::Compass}, Field{I::Terrain_Base, false}}, true},
    {H::Quiz3Hint, {Have{I::Compass}, Field{I::Terrain_Base, true}}, false},
    {H::Quiz3Hint, {Field{I::Terrain_Base, false}}, false},
    {H::FireSetHint, {Field{I::Terrain_Base, true}}, true},
    {H::FireSetHint, {Field{I::Terrain_Base, true}, Tick{I::BonFire}}, false},
    {H::FireSetHint, {Field{I::Terrain_Base, false}}, false},
    {H::HowToCreateHook, {Have{I::Rod_Branch}, Have{I::Quiz6Hint}}, true},
    {H::HowToCreateHook, {Have{I::Rod_Branch}}, false},
    {H::HowToCreateHook, {Have{I::Quiz6Hint}}, false},
    {H::HowToCreateFishingRod, {Have{I::FishHook}}, true},
    {H::HowToCreateFishingRod, {}, false},
    {H::DarkCaveHint, {Tick{I::BonFire}}, true},
    {H::DarkCaveHint, {Tick{I::BonFire}, Tick{I::FireTorch}}, false},
    {H::DarkCaveHint, {}, false},
    {H::GetBottleHint, {Have{I::CrowBar}}, true},
    {H::GetBottleHint, {Have{I::CrowBar}, Tick{I::Water}}, false},
    {H::GetBottleHint, {}, false},
    {H::MoveRockHint, {Have{I::CrowBar}, Field{I::DropRock, true}}, true},
    {H::MoveRockHint, {Have{I::CrowBar}, Field{I::DropRock, false}}, false},
    {H::MoveRockHint, {Field{I::DropRock, true}}, false},
    {H::HowToSwitchSmartPhone, {Have{I::SmartPhone_off}, Tick{I::BonFire}}, true},
    {H::HowToSwitchSmartPhone, {Have{I::SmartPhone_off}, Have{I::SmartPhone_on}, Tick{I::BonFire}}, false},
    {H::HowToSwitchSmartPhone, {Have{I::SmartPhone_off}}, false},
    {H::HowToSwitchSmartPhone, {Tick{I::BonFire}}, false},
    {H::Quiz4Hint, {Have{I::Quiz4Hint}, Have{I::SmartPhone_on}}, true},
    {H::Quiz4Hint, {Have{I::Quiz4Hint}, Have{I::SmartPhone_on}, Flag{E::Quiz4}}, false},
    {H::Quiz4Hint, {Have{I::SmartPhone_on}}, false},
    {H::Quiz4Hint, {Have{I::Quiz4Hint}}, false},
    {H::WhereIsPot, {Flag{E::Quiz4}}, true},
    {H::WhereIsPot, {Flag{E::Quiz4}, Tick{I::CallForHelp}}, false},
    {H::WhereIsPot, {Flag{E::Quiz4}, Have{I::Pot}}, false},
    {H::WhereIsPot, {}, false},
    {H::HowToTell, {Flag{E::Quiz4}, Have{I::Pot}}, true},
    {H::HowToTell, {Flag{E::Quiz4}, Have{I::Pot}, Tick{I::CallForHelp}}, false},
    {H::HowToTell, {Have{I::Pot}}, false},
    {H::SunMove, {Clock{179}}, false},
    {H::SunMove, {Clock{180}}, true},
    {H::SunMove, {Clock{320}}, true},
    {H::SunMove, {Clock{321}}, false},
    {H::SunMove, {Clock{250}, Flag{E::CheckTimeForSunMove}}, false},
    {H::HowToFishing, {Have{I::FishingRod}}, true},
    {H::HowToFishing, {Have{I::FishingRod}, Tick{I::Fish}}, false},
    {H::HowToFishing, {}, false},
    {H::Quiz5Hint, {Flag{E::CheckTimeForSunMove}}, true},
    {H::Quiz5Hint, {Flag{E::CheckTimeForSunMove}, Tick{I::Zelt}}, false},
    {H::Quiz5Hint, {}, false},
    {H::WhereIsSleepingBag, {Flag{E::Quiz2}}, true},
    {H::WhereIsSleepingBag, {Flag{E::Quiz2}, Tick{I::SleepingBag}}, false},
    {H::WhereIsSleepingBag, {}, false},
    {H::OtherHelp, {Survived{}}, true},
    {H::OtherHelp, {Survived{}, Tick{I::OthersHelp}}, false},
    {H::OtherHelp, {}, false},
};

TEST(HintRows, EachRowFollowsItsRuleWhenThePanelOpens) {
    for (const Case& c : kCases) {
        // A new store and scene for every case keep items, ticks and flags from leaking into the
        // next one. The store is declared first because the scene keeps a reference to it and must
        // be destroyed before it.
        MemorySaveStore store;
        test::HintScene scene(store);
        for (const Fact& fact : c.facts) Apply(fact);
        scene.panel->ShowHintPanel();
        // Several cases share a row, so the number of facts helps tell them apart: Quiz1Hint fails
        // as "with 0 facts", "with 1 facts" or "with 2 facts".
        EXPECT_EQ(scene.Visible(c.row), c.visible)
            << EnumText(c.row) << " with " << c.facts.size() << " facts";
    }
}

TEST(HintRows, RowsOfOneStageShowTogether) {
    MemorySaveStore store;
    test::HintScene scene(store);
    // The Quiz2 flag satisfies both rows at once. Terrain_Base is hidden because WhereIsQuiz3Hint
    // also requires that; the sleeping bag row needs only the flag and no tick for the bag.
    for (Fact f :
         std::vector<Fact>{Flag{E::Quiz2}, Field{I::Terrain_Base, false}, Field{I::Obstacle_tree, false}})
        Apply(f);
    scene.panel->ShowHintPanel();
    EXPECT_TRUE(scene.Visible(H::WhereIsQuiz3Hint));
    EXPECT_TRUE(scene.Visible(H::WhereIsSleepingBag));
}

TEST(HintRows, VisibilityIsDecidedWhenThePanelOpensNotWhileItIsOpen) {
    MemorySaveStore store;
    test::HintScene scene(store);
    scene.panel->ShowHintPanel();
    // Guards the rest of the test: if the row were visible from the start, the last check would
    // prove nothing about reopening.
    ASSERT_FALSE(scene.Visible(H::HowToCreateFishingRod));
    ItemBox::instance()->SetItem(I::FishHook);
    // The hook now satisfies the row's rule. Running a frame gives a per-frame refresh the chance
    // to show the row, which must not happen while the panel stays open.
    scene.world.Step(kFrame);
    EXPECT_FALSE(scene.Visible(H::HowToCreateFishingRod));
    scene.panel->CloseHintPanel();
    // Opening again evaluates the rules afresh, and the hook that was ignored a moment ago now
    // counts.
    scene.panel->ShowHintPanel();
    EXPECT_TRUE(scene.Visible(H::HowToCreateFishingRod));
}

}  // namespace
}  // namespace yuki
