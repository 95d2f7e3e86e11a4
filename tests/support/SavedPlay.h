#pragma once

#include <set>
#include <vector>

#include "engine/save/SaveStore.h"
#include "engine/save/SaveValue.h"
#include "game/foundation/SaveKeys.h"
#include "game/inventory/InventoryContent.h"
#include "tests/support/ShippedContent.h"

namespace yuki::test {

// A saved checklist ("OwnedRequiredItems") for `rows` with the rows of `ticked` ticked.
inline BoolList ChecklistTicks(const std::vector<RequiredItemRow>& rows, const std::set<ItemName>& ticked) {
    BoolList ticks;
    for (const RequiredItemRow& row : rows) ticks.push_back(ticked.contains(row.itemName));
    return ticks;
}

// A play of the shipped game to resume: at `sceneState` (scene, direction) with `minutes` gone, the
// shipped checklist's `ticked` rows ticked.
inline void SavePlayAt(SaveStore& store, IntList sceneState, float minutes,
                       const std::set<ItemName>& ticked) {
    store.Save(SaveKeys::SceneState, SaveValue{std::move(sceneState)});
    store.Save(SaveKeys::CurrentTime, SaveValue{minutes});
    store.Save(SaveKeys::OwnedRequiredItems,
               SaveValue{ChecklistTicks(ShippedContent().inventory.requiredItems, ticked)});
}

// Every need of the shipped checklist.
inline std::set<ItemName> EveryNeed() {
    std::set<ItemName> needs;
    for (const RequiredItemRow& row : ShippedContent().inventory.requiredItems) needs.insert(row.itemName);
    return needs;
}

}  // namespace yuki::test
