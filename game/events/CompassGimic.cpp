#include "game/events/CompassGimic.h"

#include "engine/core/GameObject.h"
#include "game/events/EventManager.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/Slot.h"

namespace yuki {

// Start runs after the scene's start-up has loaded the flags.
void CompassGimic::Start() {
    EventManager* events = EventManager::instance();
    if (compass_part && events && events->GetEventFlagState(EventName::CompassPart_Set))
        compass_part->SetActive(true);
}

void CompassGimic::TapObject() {
    ItemBox* box = ItemBox::instance();
    Slot* slot = box ? box->GetCurrentSelectedSlot() : nullptr;
    if (!slot || slot->IsEmpty() || slot->GetItem()->itemName != ItemName::Compass_Part) return;
    if (compass_part) compass_part->SetActive(true);
    box->UseItem(ItemName::Compass_Part);
    if (EventManager* events = EventManager::instance())
        events->ChangeEventFlag(EventName::CompassPart_Set, true);
}

}  // namespace yuki
