/*
 * Taps items lying in the field and checks where each one ends up: in the bar, on the checklist,
 * or still in the field when the bar is full. Each case rebuilds the inventory, lays two items
 * under a new field manager and taps the second through its tap handlers. The result is then read
 * from the object, the saved field state, the bar, the checklist, the log and the dialogue.
 */
#include "engine/physics/BoxCollider.h"
#include "game/inventory/FieldItem.h"
#include "game/world/FieldItemManager.h"
#include "tests/game/inventory/InventoryFixture.h"

namespace yuki::test {
namespace {

using enum ItemName;

class FieldItems : public InventoryScene {
  protected:
    // One field item of each name under a scene parent, in the order of the saved list.
    void Lay(std::vector<ItemName> names) {
        // Kept inactive while the manager's lists are filled and activated last, so the manager
        // first becomes active with every item already registered.
        GameObject& root = GameObject::Create("FieldItems");
        root.SetActive(false);
        auto& manager = root.AddComponent<FieldItemManager>();
        GameObject& scene = GameObject::Create("Scene0", &root);
        manager.fieldItemsColliderList = {&scene};
        for (ItemName name : names) {
            GameObject& object = GameObject::Create(std::string(EnumText(name)), &scene);
            object.AddComponent<BoxCollider>();
            object.AddComponent<FieldItem>().itemName = name;
            // The position in this list is the item's position in the saved state, so the names
            // passed in fix the meaning of each saved entry.
            manager.fieldItems.push_back(object.GetComponent<FieldItem>());
        }
        root.SetActive(true);
    }
    // The tap as the world delivers it: to the tap handlers of the hit object.
    void TapField(FieldItem& item) {
        // Calls every handler on the object directly, with no screen position or ray involved, so
        // a failure points at the handlers and not at hit testing.
        for (TapHandler* handler : TapRouter::HandlersFor(item.gameObject())) handler->OnTap();
    }
};

TEST_F(FieldItems, APickUpGoesToTheBarOrTheChecklistAndLeavesTheField) {
    struct Case {
        // The item tapped. Important ones never need a slot, which is why SleepingBag is picked up
        // even with a full bar while Knife is refused.
        ItemName name;
        bool barFull;
        bool pickedUp;
        std::vector<ItemName> bar;
        bool ticked;
    };
    const Case cases[] = {
        {Knife, false, true, {Rope, Knife, NONE}, false},
        {Knife, true, false, {Rope, Lighter, Shovel}, false},
        {SleepingBag, true, true, {Rope, Lighter, Shovel}, true},
        // Important without a row: nothing to tick, yet it is still taken from the field.
        {Compass, false, true, {Rope, NONE, NONE}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(EnumText(c.name)) + (c.barFull ? ", full bar" : ""));
        Build();
        // An entry left by an earlier case would hide a missing save, or look like a save after a
        // refused pick-up.
        store.Delete("FieldItemsState");
        // Rope takes entry 0 and is never tapped, so a successful pick-up must save {true, false}:
        // the neighbour still there, the tapped item gone.
        Lay({Rope, c.name});
        box->SetOwnedItems(c.barFull ? std::vector<ItemName>{Rope, Lighter, Shovel}
                                     : std::vector<ItemName>{Rope});
        FieldItem& item = *FieldItemManager::instance()->fieldItems[1];

        TapField(item);
        EXPECT_EQ(item.gameObject().activeSelf(), !c.pickedUp);
        EXPECT_EQ(store.LoadBoolList("FieldItemsState"),
                  c.pickedUp ? std::optional(BoolList{true, false}) : std::nullopt);
        EXPECT_EQ(box->GetOwnedItems(), c.bar);
        EXPECT_EQ(checklist->IsHaving(c.name), c.ticked);
        // Expected only when an ordinary item is picked up: the first Knife case logs it, while
        // the refused Knife and the two important items do not.
        EXPECT_EQ(Log::Contains("clicked"),
                  c.pickedUp && !ItemGenerator::instance()->GetItemImportance(c.name));
        if (!c.pickedUp) {
            EXPECT_EQ(DialogueLines(), (std::vector<std::string>{"これ以上持てない。"}));
        }
    }
}

}  // namespace
}  // namespace yuki::test
