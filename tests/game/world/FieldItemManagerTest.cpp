/*
 * Checks the presence flags kept for the pick-up items of the world: changing one by name, saving
 * and restoring the list, switching colliders by scene, and tapping items bound to an event or a
 * zoom. Each test starts with the fixture at scene 0, acts on the item manager, then reads the
 * result from its flag list, the in-memory store or the objects themselves. The flags stand in one
 * fixed order, so a position in a list stands for the same item throughout.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/TapHandler.h"
#include "engine/ui/TapRouter.h"
#include "game/events/EventObject.h"
#include "tests/game/world/NavigationFixture.h"

namespace yuki::test {
namespace {

using FieldItems = NavigationFixture;

// Fixture order: Knife (scene 0), Rope and Obstacle_tree (1), Saw hidden and a second Knife (2),
// then two items of scene 0 that start an event and zoom when tapped.
const BoolList kAuthored{true, true, true, false, true, true, true};

TEST_F(FieldItems, PresenceChangesActOnTheFirstItemOfANameAndSaveTheList) {
    EXPECT_EQ(items->GetFieldItemsState(), kAuthored);
    // Knife stands at positions 0 and 4. Only position 0 turns false, and IsActive then answers
    // false although the second Knife is still present.
    items->ChangeActiveState(ItemName::Knife, false);
    BoolList knifeGone{false, true, true, false, true, true, true};
    EXPECT_EQ(items->GetFieldItemsState(), knifeGone);
    EXPECT_EQ(store.LoadBoolList("FieldItemsState"), knifeGone);
    EXPECT_FALSE(items->IsActive(ItemName::Knife));

    // The store keeps the list from the Knife's removal, so the Saw's new flag lives in memory
    // only.
    items->ChangeActiveStateWithOutSave(ItemName::Saw, true);
    EXPECT_TRUE(items->IsActive(ItemName::Saw));
    EXPECT_EQ(store.LoadBoolList("FieldItemsState"), knifeGone);

    // The fixture has no Compass, so no flag changes. Position 3 is true from the Saw's change
    // above.
    items->ChangeActiveState(ItemName::Compass, true);
    EXPECT_FALSE(items->IsActive(ItemName::Compass));
    EXPECT_EQ(items->GetFieldItemsState(), (BoolList{false, true, true, true, true, true, true}));
}

TEST_F(FieldItems, ARestoredListSetsOnlyTheItemsItCovers) {
    struct Case {
        BoolList restored, after;
    };
    for (const Case& c : std::vector<Case>{
             {{false, false}, {false, false, true, false, true, true, true}},
             {{true, true, false, true, false, false, true, false, true},
              {true, true, false, true, false, false, true}},
             {{}, kAuthored},
         }) {
        // A short list leaves the later flags as they were, so each case must start again from the
        // authored list.
        items->SetFieldItemsState(kAuthored);
        items->SetFieldItemsState(c.restored);
        EXPECT_EQ(items->GetFieldItemsState(), c.after);
    }
    EXPECT_FALSE(store.HasKey("FieldItemsState"));
}

// An item the story shows later is switched with its scene like the others, or once shown it would
// answer from every other scene.
TEST_F(FieldItems, SceneSwitchingReachesItemsHiddenWhenTheManagerWasMade) {
    auto* saw = Find("world/2/items/Saw").GetComponent<BoxCollider>();
    auto* knife2 = Find("world/2/items/Knife2").GetComponent<BoxCollider>();
    EXPECT_EQ(items->itemCollidersList[2], (std::vector<Collider*>{saw, knife2}));
    EXPECT_TRUE(items->itemCollidersList[1].size() == 1);

    // Showing the Saw first makes its collider one that could answer, so the switch has something
    // to turn off.
    items->ChangeActiveState(ItemName::Saw, true);
    items->DisableSceneCollider(2);
    EXPECT_FALSE(saw->enabled());
    EXPECT_FALSE(knife2->enabled());
    items->AbleSceneCollider(2);
    EXPECT_TRUE(saw->enabled());
    EXPECT_TRUE(knife2->enabled());
    EXPECT_TRUE(Find("world/2/items/Saw").activeSelf());
}

TEST_F(FieldItems, BoundItemsStartTheirEventOrZoomAndAreNotPickedUp) {
    std::vector<TapHandler*> bivouac = TapRouter::HandlersFor(Find("world/0/items/EventBivouacCollider"));
    ASSERT_EQ(bivouac.size(), 1u);
    auto* event = dynamic_cast<EventObject*>(bivouac[0]);
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->eventName, EventName::CanBivouac);

    for (TapHandler* h : TapRouter::HandlersFor(Find("world/0/items/Zoom_SnowCaveCollider"))) h->OnTap();
    Frames(kTweenFrames);
    EXPECT_NEAR(
        Distance(camera->transform().position(), objects.cameraPositionsList[0].ZoomList[0]->position()), 0,
        1e-3f);
    EXPECT_TRUE(items->IsActive(ItemName::Zoom_SnowCaveCollider));
    EXPECT_TRUE(items->IsActive(ItemName::EventBivouacCollider));
}

}  // namespace
}  // namespace yuki::test
