/*
 * Moves the bar's items and the checklist's ticks between their live objects and the save data.
 * Saving writes a key only while the object that owns it exists. Loading checks the bar's numbers
 * first, then restores each list on its own, so a failure in one does not stop the other.
 */
#include "game/inventory/InventorySaves.h"

#include "engine/core/Log.h"
#include "game/foundation/SaveDataManager.h"
#include "game/foundation/SaveKeys.h"
#include "game/foundation/SavedValueChecks.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/RequiredItemBox.h"

namespace yuki::InventorySaves {

void SaveOwnedItems() {
    if (auto* box = ItemBox::instance()) {
        IntList values;
        // Empty slots go in as NONE, so entry i still belongs to slot i when the list is loaded.
        for (ItemName item : box->GetOwnedItems()) values.push_back(static_cast<std::int32_t>(item));
        SaveNow(SaveKeys::OwnedItems, values);
    }
    if (auto* checklist = RequiredItemBox::instance())
        SaveNow(SaveKeys::OwnedRequiredItems, checklist->GetOwnedRequiredItems());
}

void LoadOwnedItems(SaveDataManager& save) {
    std::optional<std::vector<ItemName>> items;
    if (auto values = save.Load<IntList>(SaveKeys::OwnedItems)) {
        items = SavedValueChecks::ItemNames(*values);
        if (!items) SaveDataManager::Distrust(SaveKeys::OwnedItems, "holds a number that is no item");
    }
    if (!items)
        Log::Info("OwnedItemsKeyがないためロードできません");
    else if (auto* box = ItemBox::instance())
        box->SetOwnedItems(*items);

    auto ticks = save.Load<BoolList>(SaveKeys::OwnedRequiredItems);
    if (!ticks)
        Log::Info("OwnedRequiredItemsがないためロードできません");
    else if (auto* checklist = RequiredItemBox::instance())
        checklist->SetOwnedRequiredItems(*ticks);
}

}  // namespace yuki::InventorySaves
