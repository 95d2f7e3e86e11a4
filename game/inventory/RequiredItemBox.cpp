/*
 * Ticks checklist rows by item name, switches the panel, and turns the ticks into a list and back
 * by row position. SetItem ticks, saves and then announces; restoring uses the same row method but
 * neither saves nor opens a dialogue.
 */
#include "game/inventory/RequiredItemBox.h"

#include "engine/core/GameObject.h"
#include "game/inventory/InventorySaves.h"
#include "game/inventory/ItemGenerator.h"
#include "game/inventory/RequiredItemSlot.h"
#include "game/inventory/ZoomPanel.h"
#include "game/ui/Dialogue.h"

namespace yuki {

void RequiredItemBox::SetItem(ItemName name) {
    RequiredItemSlot* row = _FirstRow(name);
    if (!row) return;
    row->SetItemToSlot();
    // Comes after the tick, since the save reads HasItem from the rows.
    InventorySaves::SaveOwnedItems();
    auto* generator = ItemGenerator::instance();
    // A set dialogue flag skips the announcement only; the tick is already saved. Without a
    // catalogue the announcement is still made.
    if (generator && generator->GetItemDialogueFlag(name)) return;
    if (auto* dialogue = Dialogue::instance()) dialogue->StartGetItemDialogue(name);
}

bool RequiredItemBox::IsHaving(ItemName name) const {
    const RequiredItemSlot* row = _FirstRow(name);
    return row && row->HasItem;
}

void RequiredItemBox::ShowRequiredItemsPanel() {
    if (!requiredItemsBox) return;
    if (requiredItemsBox->activeSelf()) {
        requiredItemsBox->SetActive(false);
        return;
    }
    // Closing the zoomed view also gives the scene its taps, light and lift back.
    if (auto* zoom = ZoomPanel::instance()) zoom->ClosePanel();
    requiredItemsBox->SetActive(true);
    // Decided afresh at each opening: the button shows only if the CallForHelp row is ticked.
    if (gameOverButton) gameOverButton->SetActive(IsHaving(ItemName::CallForHelp));
}

void RequiredItemBox::CloseRequiredItemsPanel() {
    if (requiredItemsBox) requiredItemsBox->SetActive(false);
}

BoolList RequiredItemBox::GetOwnedRequiredItems() const {
    BoolList owned;
    owned.reserve(_requiredItemSlots.size());
    for (const RequiredItemSlot* row : _requiredItemSlots) owned.push_back(row->HasItem);
    return owned;
}

void RequiredItemBox::SetOwnedRequiredItems(const BoolList& owned) {
    // Shown, so that every row has found its text before it is ticked.
    if (requiredItemsBox) requiredItemsBox->SetActive(true);
    // Extra entries or rows are ignored: true, false, true for two rows ticks just the first.
    for (std::size_t i = 0; i < owned.size() && i < _requiredItemSlots.size(); ++i)
        if (owned[i]) _requiredItemSlots[i]->SetItemToSlot();
    CloseRequiredItemsPanel();
}

RequiredItemSlot* RequiredItemBox::_FirstRow(ItemName name) const {
    for (RequiredItemSlot* row : _requiredItemSlots)
        if (row->itemName == name) return row;
    return nullptr;
}

}  // namespace yuki
