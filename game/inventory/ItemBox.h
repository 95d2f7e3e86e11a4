#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ManagerCalls.h"

namespace yuki {

class GameObject;
class Slot;

// The inventory bar: a fixed row of slots made once from a template, with at
// most one selected. Every change of what the bar holds is saved at once.
class ItemBox : public ComponentOf<ItemBox>, public SingleInstance<ItemBox>, public ItemBoxCalls {
  public:
    // Its own record, not the one it also keeps as the calls it answers.
    using SingleInstance<ItemBox>::instance;
    // Authored: the template of one slot, and how many slots the bar has.
    GameObject* slotPrefab = nullptr;
    std::int32_t slotOfNum = 0;
    std::vector<Slot*> slots;
    Slot* selectedSlot = nullptr;

    // Into the first empty slot; false (after telling the player) when every slot is full.
    bool SetItem(ItemName name) override;
    // Consumes the item only when the selected slot holds it.
    bool UseItem(ItemName name);
    // Takes out the first copy, whatever is selected; the selection stays where it was.
    void RemoveItemInSlots(ItemName name) override;
    // Replaces the first `before` in place.
    void ChangeItem(ItemName before, ItemName after);
    bool IsHaving(ItemName name) const override;
    // One entry per slot in bar order, NONE for an empty slot.
    std::vector<ItemName> GetOwnedItems() const;
    void SetOwnedItems(const std::vector<ItemName>& items);
    void SetCurrentSelectedSlot(Slot* slot) { selectedSlot = slot; }
    Slot* GetCurrentSelectedSlot() const { return selectedSlot; }
    void InitBackGroundPanel();

  protected:
    void Awake() override;

  private:
    Slot* _FirstHolding(ItemName name) const;
    static void _Save();
};

}  // namespace yuki
