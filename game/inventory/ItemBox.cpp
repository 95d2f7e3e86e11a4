/*
 * Fills, empties and swaps the bar's slots by item name. A name is first turned into the
 * catalogue's shared record, and searches run from the first slot, so the earliest copy is the one
 * affected. Changes made in play end in _Save, which reads the slots back and writes them with the
 * checklist; SetOwnedItems, the restoring path, does not call it.
 */
#include "game/inventory/ItemBox.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/foundation/Texts.h"
#include "game/inventory/InventorySaves.h"
#include "game/inventory/ItemGenerator.h"
#include "game/inventory/Slot.h"
#include "game/ui/Dialogue.h"

namespace yuki {

namespace {
const Item* Record(ItemName name) {
    auto* generator = ItemGenerator::instance();
    return generator ? generator->SpawnItem(name) : nullptr;
}

void Say(const std::vector<std::string>& sentences) {
    if (auto* dialogue = Dialogue::instance()) dialogue->StartDialogue(sentences, nullptr);
}
}  // namespace

void ItemBox::Awake() {
    if (slotPrefab) {
        for (std::int32_t i = 0; i < slotOfNum; ++i) {
            GameObject& copy = Instantiate(*slotPrefab, &gameObject());
            copy.SetName("Slot" + std::to_string(i));
            // The template may be kept hidden in the scene; its copies are the bar.
            copy.SetActive(true);
            if (auto* slot = copy.GetComponent<Slot>()) slot->slotNum = i;
        }
    }
    // Collected after the copies exist, so they are included. Until this has run the list is
    // empty: SetItem would report a full bar and SetOwnedItems would restore nothing.
    slots = gameObject().GetComponentsInChildren<Slot>();
}

bool ItemBox::SetItem(ItemName name) {
    // Looked up before the slots, so an unregistered name fails without the message about a full
    // bar.
    const Item* record = Record(name);
    if (!record) {
        // Handing out nothing must not look like success to the caller.
        Log::Info("アイテムが登録されていないため追加できません: " + std::string(EnumText(name)));
        return false;
    }
    for (Slot* slot : slots) {
        if (!slot->IsEmpty()) continue;
        slot->SetItemToSlot(record);
        if (!record->hideGetDialogue) {
            if (auto* dialogue = Dialogue::instance()) dialogue->StartGetItemDialogue(name);
        }
        // Saving must follow the slot change, because the save is built from the slots' current
        // contents.
        _Save();
        return true;
    }
    Say(LinesOf("field.cannotCarryMore"));
    return false;
}

bool ItemBox::UseItem(ItemName name) {
    // The empty check comes before the name comparison because an empty slot's GetItem is null.
    if (!selectedSlot || selectedSlot->IsEmpty() || selectedSlot->GetItem()->itemName != name) return false;
    selectedSlot->RemoveItemFromSlot();
    // Using an item drops the selection, so a second call fails until a slot is selected again.
    selectedSlot = nullptr;
    _Save();
    return true;
}

void ItemBox::RemoveItemInSlots(ItemName name) {
    Slot* slot = _FirstHolding(name);
    if (!slot) return;
    slot->RemoveItemFromSlot();
    _Save();
}

void ItemBox::ChangeItem(ItemName before, ItemName after) {
    Slot* slot = _FirstHolding(before);
    if (!slot) return;
    const Item* record = Record(after);
    if (!record) {
        // Swapping in a name without a record would silently empty the slot.
        Log::Info("アイテムが登録されていないため交換できません: " + std::string(EnumText(after)));
        return;
    }
    // Overwriting in place needs no free slot and leaves the other items where they are. With A,
    // B, A in the bar, changing A to C gives C, B, A.
    slot->SetItemToSlot(record);
    _Save();
}

bool ItemBox::IsHaving(ItemName name) const { return _FirstHolding(name) != nullptr; }

std::vector<ItemName> ItemBox::GetOwnedItems() const {
    std::vector<ItemName> owned;
    owned.reserve(slots.size());
    for (const Slot* slot : slots)
        owned.push_back(slot->IsEmpty() ? ItemName::NONE : slot->GetItem()->itemName);
    return owned;
}

void ItemBox::SetOwnedItems(const std::vector<ItemName>& items) {
    // Stops at the shorter of the two: five entries for three slots lose the last two, while two
    // entries leave the third slot as it was.
    for (std::size_t i = 0; i < items.size() && i < slots.size(); ++i) {
        ItemName name = items[i];
        if (!EnumFromValue<ItemName>(static_cast<std::int32_t>(name))) {
            Log::Info("OwnedItemsに不明なアイテム番号があるため無視します: " +
                      std::to_string(static_cast<std::int32_t>(name)));
            // A skipped entry leaves its slot untouched, and later entries still go to their own
            // slots.
            continue;
        }
        if (name == ItemName::NONE) {
            slots[i]->RemoveItemFromSlot();
            continue;
        }
        const Item* record = Record(name);
        if (!record) {
            Log::Info("OwnedItemsに登録されていないアイテムがあるため無視します: " +
                      std::string(EnumText(name)));
            continue;
        }
        slots[i]->SetItemToSlot(record);
    }
}

void ItemBox::InitBackGroundPanel() {
    for (Slot* slot : slots) slot->HideBackGroundPanel();
}

Slot* ItemBox::_FirstHolding(ItemName name) const {
    // Empty slots are passed over before their item is read, so asking for NONE does not find an
    // empty slot.
    for (Slot* slot : slots)
        if (!slot->IsEmpty() && slot->GetItem()->itemName == name) return slot;
    return nullptr;
}

void ItemBox::_Save() { InventorySaves::SaveOwnedItems(); }

}  // namespace yuki
