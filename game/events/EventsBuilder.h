#pragma once

#include <cstdint>

#include "game/foundation/Records.h"

namespace yuki {

class CompassGimic;
class EventManager;
class EventObject;
class GameObject;

// The event manager on an object of its own at the scene roots, with the
// objects it shows: the closing picture of the day over the whole of
// `canvas`, the blizzard and the torch light (under `torchParent`, the
// camera, when given), all hidden.
EventManager& BuildEventManager(EventDataBase eventDataBase, GameObject& canvas,
                                GameObject* torchParent = nullptr);

// Makes `target` (a tap target of the field) start `eventName` with `subType`.
EventObject& BindEventObject(GameObject& target, EventName eventName, std::int32_t subType);

// Makes `stand` the compass stand, with the part lying on it hidden below it.
CompassGimic& BuildCompassGimic(GameObject& stand);

}  // namespace yuki
