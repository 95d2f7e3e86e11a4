/*
 * Moves a tapped item out of the field into the checklist or the item bar, then saves which field
 * items remain.
 */
#include "game/world/FieldItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/foundation/ManagerCalls.h"
#include "game/world/FieldItemManager.h"
#include "game/world/WorldSaves.h"

namespace yuki {

void FieldItem::ClickObject() {
    auto* generator = ItemCatalogueCalls::instance();
    if (generator && generator->GetItemImportance(itemName)) {
        if (auto* checklist = ChecklistCalls::instance()) checklist->SetItem(itemName);
    } else {
        auto* box = ItemBoxCalls::instance();
        // A full bar has told the player so; the item stays where it lies.
        if (!box || !box->SetItem(itemName)) return;
        Log::Info("clicked");
    }
    // Hiding comes before saving, because the saved list is read from the items' active switches.
    gameObject().SetActive(false);
    if (auto* items = FieldItemManager::instance())
        WorldSaves::SaveFieldItemsState(items->GetFieldItemsState());
}

// The display name decides: an empty one, or no catalogue, means taps are not answered.
bool FieldItem::AnswersTap() const {
    auto* catalogue = ItemCatalogueCalls::instance();
    return catalogue && !catalogue->GetItemNameForDisplay(itemName).empty();
}

}  // namespace yuki
