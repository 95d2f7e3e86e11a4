/*
 * Sets up a small inventory scene in memory and gives tests the means to act in it and read it
 * back. Build creates the world and its parts, and can be called again to imitate a restart: the
 * world is replaced while the store keeps its contents. Taps go through the TapRouter, and time
 * moves only when frames are stepped. Results are read from the live components or, for saved
 * items, straight from the store.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/scene/AudioSource.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/TapRouter.h"
#include "engine/ui/Text.h"
#include "game/foundation/SaveDataManager.h"
#include "game/inventory/InventoryBuilder.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/ItemGenerator.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/inventory/RequiredItemSlot.h"
#include "game/inventory/Slot.h"
#include "game/ui/Dialogue.h"
#include "game/world/SoundManager.h"
#include "tests/support/AudioRecorder.h"
#include "tests/support/Frames.h"

namespace yuki::test {

// Texts and sprite path are derived from the arguments: the display name "ロープ" gives the sentences
// "ロープの説明。" and "二行目。".
inline Item Record(ItemName name, std::string display, bool important = false, bool hide = false) {
    Item item;
    item.itemName = name;
    item.itemNameForDisplay = display;
    item.sprite = "items/" + std::string(EnumText(name));
    item.itemDescription = {display + "の説明。", "二行目。"};
    item.isImportantItems = important;
    item.hideGetDialogue = hide;
    return item;
}

// The first sentence list is for a need still missing, the second for one that is met: "寝袋" gives
// "寝袋がまだない。" and "寝袋はそろった。".
inline RequiredItemRow Row(ItemName name, std::string caption) {
    return {name, caption, {caption + "がまだない。"}, {caption + "はそろった。"}};
}

// A game scene of the inventory's own: catalogue, bar, checklist, dialogue,
// sound and save data on the in-memory store.
class InventoryScene : public ::testing::Test {
  protected:
    // Fewer slots than the eight catalogue items, so a test can run the bar out of room.
    static constexpr int kSlots = 3;

    InventoryScene() { Build(); }
    // Ends the world while the other members still exist, so whatever is torn down with it can
    // still reach the store and the recorder.
    ~InventoryScene() override { world.reset(); }

    // A fresh game scene over the same store, as after a restart.
    void Build() {
        // The old world goes first; assigning the new one directly would leave both alive for a
        // moment. Pointers a test took from the earlier scene dangle from here on.
        world.reset();
        Time::Reset();
        Log::Clear();
        world = std::make_unique<World>();
        // The router is bound to one world, so it has to be replaced along with it.
        router = std::make_unique<TapRouter>(*world);
        BuildSoundManager();
        canvas = &GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        BuildItemGenerator(ItemDataBase{{
            Record(ItemName::Knife, "ナイフ"),
            Record(ItemName::Rope, "ロープ"),
            Record(ItemName::Lighter, "ライター"),
            Record(ItemName::Shovel, "シャベル"),
            Record(ItemName::Worm, "ミミズ", false, true),
            Record(ItemName::SleepingBag, "寝袋", true),
            Record(ItemName::FireTorch, "たいまつ", true, true),
            Record(ItemName::Compass, "方位磁石", true),
        }});
        box = &BuildItemBox(*canvas, kSlots);
        // SleepingBag and FireTorch are also in the catalogue, while SnowShoe and CallForHelp are
        // needs with no catalogue record.
        checklist = &BuildRequiredItemBox(
            *canvas, {Row(ItemName::SnowShoe, "かんじき"), Row(ItemName::SleepingBag, "寝袋"),
                      Row(ItemName::CallForHelp, "救助の連絡"), Row(ItemName::FireTorch, "たいまつ")});
        dialogue = &BuildDialogue(*canvas);
        save = &GameObject::Create("SaveData").AddComponent<SaveDataManager>();
        save->store = &store;
        Steps(1);
        // Drops what was recorded during set-up, so a test hears only the sounds it causes itself.
        sounds.Clear();
    }

    void Steps(int frames) { StepFrames(*world, frames); }

    // The sentences of the open dialogue: the one typed out, then those queued; none when closed.
    std::vector<std::string> DialogueLines() {
        // Reading an open dialogue is not free of effects: it advances the world 45 frames to let
        // the first sentence type out. The queue is walked on a copy, because a queue can only be
        // read through by popping, and the dialogue still needs its own.
        if (!dialogue->dialogueBox->activeSelf()) return {};
        Steps(45);
        std::vector<std::string> lines{dialogue->dialogueText->text};
        for (auto queued = dialogue->sentences; !queued.empty(); queued.pop())
            lines.push_back(queued.front());
        return lines;
    }
    void CloseDialogue() {
        // Does nothing when the dialogue is closed, so tests can call it without checking first.
        if (!dialogue->dialogueBox->activeSelf()) return;
        dialogue->EndDialogue();
        Steps(10);
    }

    // A tap where the player would tap the object, through the real routing.
    void Tap(const GameObject& object) {
        // The object is looked up by path among the router's current targets, and the first match
        // is tapped at its own point. An object that is not a target fails the test, but the
        // failure is non-fatal and the test runs on.
        std::string path = ObjectPath(object);
        for (const TapTarget& target : router->Targets()) {
            if (target.path != path) continue;
            router->TapAt(target.point);
            return;
        }
        ADD_FAILURE() << "nothing to tap at " << path;
    }
    // An index outside the bar, negative ones included, makes at() throw.
    void TapSlot(int i) { Tap(box->slots.at(static_cast<std::size_t>(i))->gameObject()); }

    // Reads the store and not the box, so it shows what a restart would find. A key never saved
    // and an empty saved list both give an empty result.
    std::vector<ItemName> Saved() const {
        auto values = store.LoadIntList("OwnedItems");
        std::vector<ItemName> names;
        if (values)
            for (auto v : *values) names.push_back(static_cast<ItemName>(v));
        return names;
    }
    // One flag per slot in bar order: {false, true, false} means that only the second slot's panel
    // is on.
    std::vector<bool> Frames() const {
        std::vector<bool> shown;
        for (const Slot* slot : box->slots) shown.push_back(slot->backGroundPanel->activeSelf());
        return shown;
    }
    // Gives -1 when no slot is selected.
    int SelectedIndex() const {
        const Slot* s = box->GetCurrentSelectedSlot();
        return s ? s->GetSlotNum() : -1;
    }

    // Declared ahead of the world, the recorder and the store are destroyed after it.
    AudioRecorder sounds;
    MemorySaveStore store;
    std::unique_ptr<World> world;
    std::unique_ptr<TapRouter> router;
    // These pointers are borrowed from the current world, which owns the objects; Build sets them
    // anew each time.
    GameObject* canvas = nullptr;
    ItemBox* box = nullptr;
    RequiredItemBox* checklist = nullptr;
    Dialogue* dialogue = nullptr;
    SaveDataManager* save = nullptr;
};

}  // namespace yuki::test
