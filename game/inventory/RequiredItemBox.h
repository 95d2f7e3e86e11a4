#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "engine/save/SaveValue.h"
#include "game/foundation/Enums.h"
#include "game/foundation/ManagerCalls.h"

namespace yuki {

class GameObject;
class RequiredItemSlot;

// The survival checklist panel. Rows only ever go from open to ticked; each
// tick is saved at once together with the inventory.
class RequiredItemBox : public ComponentOf<RequiredItemBox>,
                        public SingleInstance<RequiredItemBox>,
                        public ChecklistCalls {
  public:
    // Its own record, not the one it also keeps as the calls it answers.
    using SingleInstance<RequiredItemBox>::instance;
    // Authored: the panel that opens and closes, the game-over button inside
    // it, and the rows in the order of the saved list.
    GameObject* requiredItemsBox = nullptr;
    GameObject* gameOverButton = nullptr;
    std::vector<RequiredItemSlot*> _requiredItemSlots;

    // Ticks the first row with the name; a name no row carries does nothing.
    void SetItem(ItemName name) override;
    bool IsHaving(ItemName name) const override;
    // The checklist button: opens the panel, or closes it when open.
    void ShowRequiredItemsPanel();
    void CloseRequiredItemsPanel() override;
    // One entry per row in row order, true when ticked.
    BoolList GetOwnedRequiredItems() const;
    // Ticks the rows whose entry is true; never unticks.
    void SetOwnedRequiredItems(const BoolList& owned);

  private:
    RequiredItemSlot* _FirstRow(ItemName name) const;
};

}  // namespace yuki
