#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "game/foundation/Records.h"

namespace yuki {

// Switches each scene's three groups of tap targets (move, event, zoom) by
// showing or hiding their parents, so that only the current scene answers taps.
class ColliderManager : public ComponentOf<ColliderManager>, public SingleInstance<ColliderManager> {
  public:
    // Indexed by scene number; set by the world builder.
    std::vector<ColliderList> _colliderList;

    void DisableAllColliders();
    void AbledCollider(int scene);
    void DisabledCollider(int scene);
    void AbleCurrentSceneCollider();
    void DisabelCurrentSceneCollider();

  private:
    void _AbleTargetColliders(int scene) { _ShowGroups(scene, true); }
    void _DisableTargetColliders(int scene) { _ShowGroups(scene, false); }
    void _ShowGroups(int scene, bool shown);
    static int _CurrentScene();
};

}  // namespace yuki
