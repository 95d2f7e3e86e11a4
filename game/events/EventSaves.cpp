/*
 * Passes the event flags to the save store under one key and, on loading, hands a stored list to
 * the event manager if both exist.
 */
#include "game/events/EventSaves.h"

#include "game/events/EventManager.h"
#include "game/foundation/SaveDataManager.h"
#include "game/foundation/SaveKeys.h"

namespace yuki::EventSaves {

void SaveEventFlagList(const BoolList& flags) { SaveNow(SaveKeys::EventFlagList, flags); }

void LoadEventFlagList(SaveDataManager& save) {
    auto flags = save.Load<BoolList>(SaveKeys::EventFlagList);
    auto* events = EventManager::instance();
    if (flags && events) events->SetEventFlagList(*flags);
}

}  // namespace yuki::EventSaves
