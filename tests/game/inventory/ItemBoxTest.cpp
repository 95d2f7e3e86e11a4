/*
 * Drives the item bar of the shared scene through hand-outs, removals, exchanges, taps and use,
 * and checks that its several outputs agree: the slots, the saved list, the sounds, the dialogue
 * and the selection frames. Changes made by play are saved at once, whereas SetOwnedItems fills
 * the bar without saving, so the tests use it for set-up. Many tests delete the saved key or clear
 * the sounds just before the step they examine, so that anything found afterwards comes from that
 * step.
 */
#include <functional>

#include "game/ui/ItemSprites.h"
#include "tests/game/inventory/InventoryFixture.h"

namespace yuki::test {
namespace {

using enum ItemName;
using Names = std::vector<ItemName>;

class ItemBoxTest : public InventoryScene {};

TEST_F(ItemBoxTest, BuildsItsSlotsOnceInBarOrderAndStartsEmpty) {
    ASSERT_EQ(box->slots.size(), static_cast<std::size_t>(kSlots));
    for (int i = 0; i < kSlots; ++i) {
        EXPECT_EQ(box->slots[static_cast<std::size_t>(i)]->GetSlotNum(), i);
        EXPECT_TRUE(box->slots[static_cast<std::size_t>(i)]->IsEmpty());
    }
    EXPECT_EQ(box->GetOwnedItems(), (Names{NONE, NONE, NONE}));
    EXPECT_EQ(Frames(), (std::vector<bool>{false, false, false}));
}

// Each script changes the bar; the bar, the saved list and the "get" sounds must agree.
TEST_F(ItemBoxTest, HandsOutTakesAndExchangesInSlotOrder) {
    // The script runs on an empty bar. The bar expected after it is also the expected saved list,
    // and gets counts the "get" sounds over the whole script.
    struct Case {
        const char* what;
        std::function<void(ItemBox&)> script;
        Names bar;
        long gets;
    };
    const Case cases[] = {
        {"hand-out fills from the left",
         [](ItemBox& b) { b.SetItem(Knife), b.SetItem(Rope); },
         {Knife, Rope, NONE},
         2},
        {"an emptied slot is filled first",
         [](ItemBox& b) {
             // Knife takes slot 0 and Rope slot 1; removing Knife frees slot 0, and Lighter goes
             // there rather than into slot 2. Three hand-outs sound, the removal does not.
             b.SetItem(Knife), b.SetItem(Rope), b.RemoveItemInSlots(Knife), b.SetItem(Lighter);
         },
         {Lighter, Rope, NONE},
         3},
        {"only the first copy goes",
         [](ItemBox& b) { b.SetItem(Knife), b.SetItem(Knife), b.RemoveItemInSlots(Knife); },
         {NONE, Knife, NONE},
         2},
        {"exchange in place, first copy only",
         [](ItemBox& b) { b.SetItem(Rope), b.SetItem(Knife), b.SetItem(Knife), b.ChangeItem(Knife, Shovel); },
         {Rope, Shovel, Knife},
         4},
        {"what is not held is neither taken nor exchanged",
         [](ItemBox& b) { b.SetItem(Rope), b.RemoveItemInSlots(Knife), b.ChangeItem(Knife, Shovel); },
         {Rope, NONE, NONE},
         1},
        {"a name without a record is not handed out or swapped in",
         [](ItemBox& b) { b.SetItem(Saw), b.SetItem(Rope), b.ChangeItem(Rope, Saw); },
         {Rope, NONE, NONE},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the bar without a sound or a save. The saved key still holds the previous case's
        // list, so it is deleted separately.
        box->SetOwnedItems({NONE, NONE, NONE});
        store.Delete("OwnedItems");
        sounds.Clear();
        c.script(*box);
        EXPECT_EQ(box->GetOwnedItems(), c.bar);
        // Empty slots are saved as NONE, so the list is as long as the bar and each item comes
        // back to its own slot.
        EXPECT_EQ(Saved(), c.bar);
        // A successful exchange sounds like a hand-out: three hand-outs and one exchange make 4. A
        // refused name, such as Saw, makes no sound.
        EXPECT_EQ(sounds.Count("get"), c.gets);
        for (ItemName name : {Knife, Rope, Lighter, Shovel})
            EXPECT_EQ(box->IsHaving(name), std::find(c.bar.begin(), c.bar.end(), name) != c.bar.end());
    }
}

TEST_F(ItemBoxTest, SlotsShareTheCatalogueRecord) {
    box->SetItem(Knife);
    box->SetItem(Knife);
    // Compares addresses, not contents. Slots point into the catalogue, so its records have to
    // stay in place while items are held.
    EXPECT_EQ(box->slots[0]->GetItem(), ItemGenerator::instance()->SpawnItem(Knife));
    EXPECT_EQ(box->slots[0]->GetItem(), box->slots[1]->GetItem());
}

TEST_F(ItemBoxTest, AFullBarRefusesWithItsSentenceAndSavesNothing) {
    for (ItemName name : {Knife, Rope, Lighter}) ASSERT_TRUE(box->SetItem(name));
    CloseDialogue();
    TapSlot(1);
    // Deleted after the set-up has saved, so the key can only be back if the refused hand-out
    // saved something.
    store.Delete("OwnedItems");
    sounds.Clear();

    EXPECT_FALSE(box->SetItem(Shovel));
    EXPECT_EQ(DialogueLines(), (std::vector<std::string>{"これ以上持てない。"}));
    EXPECT_FALSE(store.HasKey("OwnedItems"));
    EXPECT_EQ(sounds.Count("get"), 0);
    EXPECT_EQ(box->GetOwnedItems(), (Names{Knife, Rope, Lighter}));
    EXPECT_EQ(SelectedIndex(), 1);
}

TEST_F(ItemBoxTest, HandOutTellsThePlayerUnlessTheRecordHidesIt) {
    struct Case {
        ItemName name;
        std::vector<std::string> told;
    };
    // Worm's record hides the dialogue only; the item still enters the bar with its sound.
    for (const Case& c : {Case{Knife, {"ナイフを手に入れた。"}}, Case{Worm, {}}}) {
        SCOPED_TRACE(std::string(EnumText(c.name)));
        // Knife's sentence would otherwise still be open and be read as Worm's.
        CloseDialogue();
        sounds.Clear();
        EXPECT_TRUE(box->SetItem(c.name));
        EXPECT_EQ(DialogueLines(), c.told);
        EXPECT_EQ(sounds.Count("get"), 1);
        EXPECT_TRUE(box->IsHaving(c.name));
    }
}

// Taps go through the real bar: each step taps a slot and names the selection and frames after it.
TEST_F(ItemBoxTest, TapsSelectMoveAndClearTheSelection) {
    // A selected value of -1 stands for no selection, as SelectedIndex reports it.
    struct Step {
        int tap;
        int selected;
        std::vector<bool> frames;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"a tap selects", {{0, 0, {true, false, false}}}},
        {"another tap moves the selection", {{0, 0, {true, false, false}}, {1, 1, {false, true, false}}}},
        {"an empty slot clears it", {{1, 1, {false, true, false}}, {2, -1, {false, false, false}}}},
        {"a second tap keeps it", {{0, 0, {true, false, false}}, {0, 0, {true, false, false}}}},
    };
    // Items lie in slots 0 and 1, and slot 2 stays empty for the case that clears the selection.
    box->SetItem(Knife);
    box->SetItem(Rope);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The selection and the frames are reset by separate calls; both are needed for a case to
        // start without traces of the last one.
        box->SetCurrentSelectedSlot(nullptr);
        box->InitBackGroundPanel();
        for (const Step& s : c.steps) {
            // Closes what the hand-outs or a repeated tap on a selected item have opened before
            // the next tap is made.
            CloseDialogue();
            sounds.Clear();
            TapSlot(s.tap);
            EXPECT_EQ(SelectedIndex(), s.selected);
            EXPECT_EQ(Frames(), s.frames);
            // Every tap clicks once, even on an empty slot or on the slot already selected.
            EXPECT_EQ(sounds.Count("button"), 1);
        }
    }
}

TEST_F(ItemBoxTest, ASecondTapOnTheSelectedItemTellsItsDescription) {
    box->SetItem(Knife);
    box->SetItem(Rope);
    CloseDialogue();
    TapSlot(0);
    EXPECT_EQ(DialogueLines(), (std::vector<std::string>{})) << "the first tap only selects";
    TapSlot(1);
    EXPECT_EQ(DialogueLines(), (std::vector<std::string>{}))
        << "a tap on another slot only moves the selection";
    // Slot 1 is already selected by the tap before, so this one asks for the description. It has
    // to be the same slot twice in a row.
    TapSlot(1);
    EXPECT_EQ(DialogueLines(), (std::vector<std::string>{"ロープの説明。", "二行目。"}));
    EXPECT_EQ(SelectedIndex(), 1);
}

TEST_F(ItemBoxTest, UseItemConsumesOnlyTheSelectedItem) {
    struct Case {
        const char* what;
        int select;  // -1: nothing selected
        ItemName use;
        bool used;
        Names bar;
    };
    // The last case asks for NONE while an empty slot is selected: two empty names that match must
    // not count as a use.
    const Case cases[] = {
        {"the selected item", 1, Rope, true, {Knife, NONE, NONE}},
        {"held but not selected", 0, Rope, false, {Knife, Rope, NONE}},
        {"nothing selected", -1, Rope, false, {Knife, Rope, NONE}},
        {"an empty slot selected", 2, NONE, false, {Knife, Rope, NONE}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box->SetOwnedItems({Knife, Rope, NONE});
        box->SetCurrentSelectedSlot(c.select < 0 ? nullptr : box->slots[static_cast<std::size_t>(c.select)]);
        // The set-up saves nothing, but an earlier case may have; after this the key exists only
        // if UseItem consumed something.
        store.Delete("OwnedItems");
        EXPECT_EQ(box->UseItem(c.use), c.used);
        EXPECT_EQ(box->GetOwnedItems(), c.bar);
        EXPECT_EQ(store.HasKey("OwnedItems"), c.used);
        // Using an item drops the selection along with its frame, unlike RemoveItemInSlots, which
        // leaves the emptied slot selected.
        if (c.used) {
            EXPECT_EQ(box->GetCurrentSelectedSlot(), nullptr);
            EXPECT_FALSE(box->slots[static_cast<std::size_t>(c.select)]->backGroundPanel->activeSelf());
        }
    }
}

TEST_F(ItemBoxTest, TakingTheSelectedItemLeavesTheSelectionOnTheEmptySlot) {
    box->SetItem(Knife);
    CloseDialogue();
    TapSlot(0);
    box->RemoveItemInSlots(Knife);
    EXPECT_EQ(SelectedIndex(), 0);
    EXPECT_TRUE(box->GetCurrentSelectedSlot()->IsEmpty());
    // The frame goes out with the item even though the slot is still the selected one, so the
    // frames alone do not tell what is selected.
    EXPECT_EQ(Frames(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(box->UseItem(Knife));
    // A tap on the emptied slot is treated like one on any empty slot and clears the selection,
    // even though this slot was the selected one.
    TapSlot(0);
    EXPECT_EQ(SelectedIndex(), -1);
}

TEST_F(ItemBoxTest, ExchangeKeepsTheSelectionAndTellsNothing) {
    box->SetItem(Knife);
    // Closes the hand-out's sentence, so that any line read after the exchange would have come
    // from the exchange.
    CloseDialogue();
    TapSlot(0);
    box->ChangeItem(Knife, Shovel);
    EXPECT_EQ(DialogueLines(), (std::vector<std::string>{}));
    EXPECT_EQ(SelectedIndex(), 0);
    EXPECT_EQ(Frames(), (std::vector<bool>{true, false, false}));
    // Slot 0 stayed selected, so the item swapped into it can be used without another tap.
    EXPECT_TRUE(box->UseItem(Shovel));
}

TEST_F(ItemBoxTest, PictureShowsTheItemOrNothing) {
    box->SetItem(Knife);
    const Slot& slot = *box->slots[0];
    EXPECT_EQ(slot.image->color, Color::White());
    EXPECT_FALSE(slot.image->sprite) << "no sprite is registered";
    EXPECT_EQ(slot.label->text, "ナイフ") << "without a sprite the name keeps the bar readable";
    EXPECT_TRUE(slot.backing->activeSelf()) << "a held item sits on a light well";
    box->RemoveItemInSlots(Knife);
    EXPECT_EQ(slot.image->color, Color::Clear());
    EXPECT_EQ(slot.label->text, "");
    EXPECT_FALSE(slot.backing->activeSelf()) << "an empty slot stays dark";

    // Registered before the hand-out, because the slot looks its picture up when it receives the
    // item.
    ItemSprites::Register("items/Rope", Sprite{7});
    box->SetItem(Rope);
    // The registry is shared between tests and must not leak this entry. The slot keeps the sprite
    // it has already taken, as the next check shows.
    ItemSprites::Clear();
    EXPECT_EQ(slot.image->sprite, Sprite{7});
    EXPECT_EQ(slot.label->text, "") << "a picture needs no caption";
}

}  // namespace
}  // namespace yuki::test
