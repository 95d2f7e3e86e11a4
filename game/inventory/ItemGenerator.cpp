/*
 * Answers questions about items by a linear search of the authored list, with SpawnItem doing the
 * search for the other getters.
 */
#include "game/inventory/ItemGenerator.h"

namespace yuki {

// The pointer leads into itemList itself, so the list must not change while anyone holds it.
const Item* ItemGenerator::SpawnItem(ItemName name) const {
    for (const Item& item : itemDataBase.itemList)
        if (item.itemName == name) return &item;
    return nullptr;
}

std::string ItemGenerator::GetItemSprite(ItemName name) const {
    const Item* item = SpawnItem(name);
    return item ? item->sprite : std::string{};
}

// An unknown name reads the same as an unimportant item.
bool ItemGenerator::GetItemImportance(ItemName name) const {
    const Item* item = SpawnItem(name);
    return item && item->isImportantItems;
}

bool ItemGenerator::GetItemDialogueFlag(ItemName name) const {
    const Item* item = SpawnItem(name);
    return item && item->hideGetDialogue;
}

std::string ItemGenerator::GetItemNameForDisplay(ItemName name) const {
    const Item* item = SpawnItem(name);
    return item ? item->itemNameForDisplay : std::string{};
}

}  // namespace yuki
