#pragma once

#include <set>
#include <vector>

#include "engine/save/SaveValue.h"
#include "game/inventory/InventoryContent.h"

namespace yuki::test {

// A saved checklist ("OwnedRequiredItems") for `rows` with the rows of `ticked` ticked.
inline BoolList ChecklistTicks(const std::vector<RequiredItemRow>& rows, const std::set<ItemName>& ticked) {
    BoolList ticks;
    for (const RequiredItemRow& row : rows) ticks.push_back(ticked.contains(row.itemName));
    return ticks;
}

}  // namespace yuki::test
