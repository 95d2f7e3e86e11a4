#pragma once

namespace yuki {

class SaveDataManager;

// The inventory's saved keys: the bar's items ("OwnedItems") and the checklist's ticks
// ("OwnedRequiredItems"), always saved together, the bar first.
namespace InventorySaves {
void SaveOwnedItems();
// Each list independently: without a usable one the bar stays empty, the checklist unticked.
void LoadOwnedItems(SaveDataManager& save);
}  // namespace InventorySaves

}  // namespace yuki
