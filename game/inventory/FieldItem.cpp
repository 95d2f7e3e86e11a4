#include "game/inventory/FieldItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/foundation/SaveDataManager.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/ItemGenerator.h"
#include "game/inventory/RequiredItemBox.h"

namespace yuki {

void FieldItem::ClickObject() {
    auto* generator = ItemGenerator::instance();
    if (generator && generator->GetItemImportance(itemName)) {
        if (auto* checklist = RequiredItemBox::instance()) checklist->SetItem(itemName);
    } else {
        auto* box = ItemBox::instance();
        // A full bar has told the player so; the item stays where it lies.
        if (!box || !box->SetItem(itemName)) return;
        Log::Info("clicked");
    }
    gameObject().SetActive(false);
    if (auto* save = SaveDataManager::instance()) save->SaveFieldItemsState();
}

}  // namespace yuki
