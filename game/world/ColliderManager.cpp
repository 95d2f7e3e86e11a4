/*
 * Shows or hides a scene's three tap groups by switching their parent objects. Every public method
 * ends in _ShowGroups, and the two current-scene ones ask the CameraController which scene that is
 * at the time of the call.
 */
#include "game/world/ColliderManager.h"

#include "game/world/CameraController.h"

namespace yuki {

void ColliderManager::DisableAllColliders() {
    for (int scene = 0; scene < static_cast<int>(_colliderList.size()); ++scene)
        _DisableTargetColliders(scene);
}

void ColliderManager::AbledCollider(int scene) { _AbleTargetColliders(scene); }

void ColliderManager::DisabledCollider(int scene) { _DisableTargetColliders(scene); }

void ColliderManager::AbleCurrentSceneCollider() {
    if (int scene = _CurrentScene(); scene >= 0) _AbleTargetColliders(scene);
}

void ColliderManager::DisabelCurrentSceneCollider() {
    if (int scene = _CurrentScene(); scene >= 0) _DisableTargetColliders(scene);
}

// A scene number outside the list is ignored and a group left unset is skipped, so a scene need
// not have all three.
void ColliderManager::_ShowGroups(int scene, bool shown) {
    if (scene < 0 || scene >= static_cast<int>(_colliderList.size())) return;
    const ColliderList& groups = _colliderList[static_cast<std::size_t>(scene)];
    for (GameObject* group :
         {groups.collider_for_move_List, groups.collider_for_event_List, groups.collider_for_zoom_List})
        if (group) group->SetActive(shown);
}

int ColliderManager::_CurrentScene() {
    CameraController* camera = CameraController::instance();
    return camera ? camera->GetSceneState()[0] : -1;
}

}  // namespace yuki
