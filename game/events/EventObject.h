#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/TapHandler.h"
#include "game/foundation/Enums.h"

namespace yuki {

// A tappable spot in the field that starts one event. The sub-type tells
// the event which of its spots, or which way of doing it, was tapped.
class EventObject : public ComponentOf<EventObject>, public TapHandler {
  public:
    // Authored.
    EventName eventName = EventName::NONE;
    std::int32_t eventSubType = 0;

    void TapObject();
    void OnTap() override { TapObject(); }
};

}  // namespace yuki
