/*
 * Loads item lists, good and bad, into the bar and checks what each slot holds afterwards. The
 * first test hands lists straight to the bar, the second sends a played state through a rebuild
 * and a load, and the third writes raw values into the store before loading. They share the
 * fixture's bar, checklist and store, so each case first resets or overwrites what the last one
 * left.
 */
#include "game/inventory/InventorySaves.h"
#include "tests/game/inventory/InventoryFixture.h"

namespace yuki::test {
namespace {

using enum ItemName;
using Names = std::vector<ItemName>;

class SavedInventory : public InventoryScene {};

ItemName Foreign(std::int32_t value) { return static_cast<ItemName>(value); }

TEST_F(SavedInventory, ALoadedListFillsItsSlotsAndIgnoresWhatItCannotUse) {
    struct Case {
        const char* what;
        Names saved;
        Names bar;
        // Expected number of "get" sounds: {Knife, NONE, Rope} gives 2, and entries that are
        // ignored or dropped add none.
        long gets;  // emptying a slot is silent
        std::string logged;
    };
    const Case cases[] = {
        {"one entry per slot", {Knife, NONE, Rope}, {Knife, NONE, Rope}, 2, ""},
        {"all empty", {NONE, NONE, NONE}, {NONE, NONE, NONE}, 0, ""},
        {"a shorter list leaves the other slots", {NONE}, {NONE, Lighter, Lighter}, 0, ""},
        {"a longer list drops the extra entries",
         {Rope, Knife, NONE, Shovel, Knife},
         {Rope, Knife, NONE},
         2,
         ""},
        {"a number outside the names",
         {Foreign(77), Rope, Foreign(-3)},
         {Lighter, Rope, Lighter},
         1,
         "OwnedItemsに不明なアイテム番号があるため無視します: 77"},
        {"a name without a record",
         {Saw, Rope},
         {Lighter, Rope, Lighter},
         1,
         "OwnedItemsに登録されていないアイテムがあるため無視します: Saw"},
        {"an empty list", {}, {Lighter, Lighter, Lighter}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A bar full of Lighters tells the outcomes apart: a skipped or absent entry leaves its
        // Lighter, while a saved NONE empties the slot.
        box->SetOwnedItems({Lighter, Lighter, Lighter});
        // Cleared after the Lighters go in, so that the checks below see only the effects of the
        // second call.
        Log::Clear();
        store.Delete("OwnedItems");
        sounds.Clear();
        box->SetOwnedItems(c.saved);
        EXPECT_EQ(box->GetOwnedItems(), c.bar);
        EXPECT_EQ(sounds.Count("get"), c.gets);
        // An empty text means the log goes unchecked, not that it must be empty.
        if (!c.logged.empty()) {
            EXPECT_TRUE(Log::Contains(c.logged));
        }
        EXPECT_FALSE(store.HasKey("OwnedItems")) << "loading saves nothing";
        EXPECT_EQ(DialogueLines(), (std::vector<std::string>{})) << "loading tells nothing";
    }
}

TEST_F(SavedInventory, BarAndChecklistComeBackAfterARestart) {
    box->SetItem(Knife);
    box->SetItem(Rope);
    // Leaves a gap in slot 0, so the load must keep Rope at its position rather than move it up.
    box->RemoveItemInSlots(Knife);
    checklist->SetItem(CallForHelp);
    CloseDialogue();
    TapSlot(1);
    // Without a selection here, the null check after the load would prove nothing.
    ASSERT_EQ(box->GetCurrentSelectedSlot(), box->slots[1]);

    Build();
    InventorySaves::LoadOwnedItems(*save);
    EXPECT_EQ(box->GetOwnedItems(), (Names{NONE, Rope, NONE}));
    EXPECT_EQ(checklist->GetOwnedRequiredItems(), (BoolList{false, false, true, false}));
    EXPECT_EQ(box->GetCurrentSelectedSlot(), nullptr) << "the selection is not saved";
    EXPECT_FALSE(checklist->requiredItemsBox->activeSelf());
}

// Whatever a damaged or foreign save holds, start-up goes on with a bar of its own size.
TEST_F(SavedInventory, DamagedSavesNeverBreakTheLoad) {
    auto value = [](ItemName n) { return static_cast<std::int32_t>(n); };
    struct Case {
        const char* what;
        SaveValue items;
        SaveValue ticks;
    };
    const Case cases[] = {
        {"odd lengths", IntList{value(Knife)}, BoolList{true, false, true, true, true, true, true}},
        {"numbers outside the names", IntList{value(Rope), 4000, -1}, BoolList{}},
        {"values of another type", BoolList{true, true}, IntList{1, 2}},
        {"an empty list", IntList{}, BoolList{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store.Save("OwnedItems", c.items);
        store.Save("OwnedRequiredItems", c.ticks);
        Build();
        InventorySaves::LoadOwnedItems(*save);
        Names bar = box->GetOwnedItems();
        ASSERT_EQ(bar.size(), static_cast<std::size_t>(kSlots));
        // Which items survive is left open; each slot need only be empty or hold something that
        // can be spawned.
        for (ItemName name : bar) EXPECT_TRUE(name == NONE || ItemGenerator::instance()->SpawnItem(name));
        // Four ticks come back whether seven, none or values of another type were saved.
        EXPECT_EQ(checklist->GetOwnedRequiredItems().size(), 4u);
    }
}

}  // namespace
}  // namespace yuki::test
