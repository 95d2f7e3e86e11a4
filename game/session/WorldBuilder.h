#pragma once

#include <vector>

#include "game/foundation/Records.h"
#include "game/world/WorldContent.h"

namespace yuki {

class CameraController;
class ColliderManager;
class FieldItem;
class FieldItemManager;
class GameObject;

// The objects made from the world's content, for wiring the managers. Under
// the root "world", scene n holds views/<i>, zooms/<i>, the tap groups
// move/<destination>, event/<EventName>/<subType> and zoom/<index>, and
// items/<name>; so a target's path is its stable name for the control protocol.
struct WorldObjects {
    GameObject* root = nullptr;
    std::vector<PositionList> cameraPositionsList;
    std::vector<ColliderList> colliderList;
    std::vector<GameObject*> fieldItemsColliderList;
    std::vector<FieldItem*> fieldItems;
};

// Makes the root "world" at the scene's roots.
WorldObjects BuildWorld(const WorldContent& content);
// The root "camera" with its controller and the player light (hidden), looking at nothing yet.
CameraController& BuildCamera(const WorldObjects& world);
ColliderManager& BuildColliderManager(GameObject& parent, const WorldObjects& world);
FieldItemManager& BuildFieldItemManager(GameObject& parent, const WorldObjects& world);

}  // namespace yuki
