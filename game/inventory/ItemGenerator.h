#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "game/foundation/ManagerCalls.h"
#include "game/foundation/Records.h"

namespace yuki {

// The item catalogue. Lookups walk the authored list from the start and use
// the first record with the name; a name without a record gives none.
class ItemGenerator : public ComponentOf<ItemGenerator>,
                      public SingleInstance<ItemGenerator>,
                      public ItemCatalogueCalls {
  public:
    // Its own record, not the one it also keeps as the calls it answers.
    using SingleInstance<ItemGenerator>::instance;
    ItemDataBase itemDataBase;

    // The catalogue's own record, so that every holder of a name shares it.
    const Item* SpawnItem(ItemName name) const;
    // Empty when there is no record.
    std::string GetItemSprite(ItemName name) const;
    bool GetItemImportance(ItemName name) const override;
    bool GetItemDialogueFlag(ItemName name) const;
    // Empty when there is no record.
    std::string GetItemNameForDisplay(ItemName name) const override;
};

}  // namespace yuki
