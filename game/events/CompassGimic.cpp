#include "game/events/CompassGimic.h"

#include "engine/core/GameObject.h"
#include "game/events/EventManager.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/Slot.h"
#include "game/ui/Dialogue.h"

namespace yuki {

// Start runs after the scene's start-up has loaded the flags.
void CompassGimic::Start() {
    EventManager* events = EventManager::instance();
    if (compass_part && events && events->GetEventFlagState(EventName::CompassPart_Set))
        compass_part->SetActive(true);
}

// The stand's engraving (the sign of each direction, which the snow cave's entrance is chosen by) is read
// at every tap, before and after the part is in place; it is the stand's event's own text.
void CompassGimic::_ShowEngraving() {
    EventManager* events = EventManager::instance();
    Dialogue* dialogue = Dialogue::instance();
    if (!events || !dialogue) return;
    for (const Event& record : events->eventDataBase.eventList) {
        if (record.eventName != EventName::CompassPart_Set) continue;
        if (!record.sentences.empty()) dialogue->StartDialogue(record.sentences);
        return;
    }
}

void CompassGimic::TapObject() {
    ItemBox* box = ItemBox::instance();
    Slot* slot = box ? box->GetCurrentSelectedSlot() : nullptr;
    _ShowEngraving();
    if (!slot || slot->IsEmpty() || slot->GetItem()->itemName != ItemName::Compass_Part) return;
    if (compass_part) compass_part->SetActive(true);
    box->UseItem(ItemName::Compass_Part);
    if (EventManager* events = EventManager::instance())
        events->ChangeEventFlag(EventName::CompassPart_Set, true);
}

}  // namespace yuki
