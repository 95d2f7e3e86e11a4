/*
 * Hands a tap to the event manager; a spot set to NONE, or a missing manager, leaves just the log
 * line.
 */
#include "game/events/EventObject.h"

#include <string>

#include "engine/core/Log.h"
#include "game/events/EventManager.h"

namespace yuki {

void EventObject::TapObject() {
    Log::Info("EventObject " + std::string(EnumText(eventName)) + " is clicked");
    if (eventName == EventName::NONE) return;
    if (EventManager* events = EventManager::instance()) events->StartEvent(eventName, eventSubType);
}

}  // namespace yuki
