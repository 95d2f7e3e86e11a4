#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "game/foundation/Records.h"

namespace yuki {

class GameObject;
class Image;
class Text;

// One place of the inventory bar. It holds the catalogue's own record, never a copy.
class Slot : public ComponentOf<Slot> {
  public:
    const Item* item = nullptr;
    Image* image = nullptr;
    // The selection frame behind the picture.
    GameObject* backGroundPanel = nullptr;
    // The item's name, shown while its picture has no sprite so that the bar stays readable.
    Text* label = nullptr;
    // A light well behind the picture while the slot holds an item, so full slots stand out from empty ones.
    GameObject* backing = nullptr;
    std::int32_t slotNum = 0;

    // The handler of the slot's button: select, or on the selected slot show the description.
    void TapSlot();
    bool IsEmpty() const { return item == nullptr; }
    const Item* GetItem() const { return item; }
    int GetSlotNum() const { return slotNum; }
    // Stores the record (or none), plays "get" and updates the picture.
    void SetItemToSlot(const Item* record);
    // Empties the slot quietly and hides its frame.
    void RemoveItemFromSlot();
    // True when the slot holds an item; then it also shows its frame.
    bool IsSelectable();
    void HideBackGroundPanel();

    void OnCloned(const CloneMap& map) override;

  protected:
    void Awake() override;

  private:
    void _UpdateImage(const Item* record);
};

}  // namespace yuki
