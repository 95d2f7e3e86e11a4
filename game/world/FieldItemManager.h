#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "engine/save/SaveValue.h"
#include "game/foundation/Enums.h"

namespace yuki {

class Collider;
class FieldItem;
class GameObject;

// The field items whose presence is saved progress, and the switching of each
// scene's item colliders (the items themselves stay visible).
class FieldItemManager : public ComponentOf<FieldItemManager>, public SingleInstance<FieldItemManager> {
  public:
    // Set by the world builder: the items in the order of the saved list, and
    // per scene number the parent of that scene's items.
    std::vector<FieldItem*> fieldItems;
    std::vector<GameObject*> fieldItemsColliderList;
    // Built when the manager is created, from every item of each scene, shown or hidden.
    std::vector<std::vector<Collider*>> itemCollidersList;

    void DisableAllColliders();
    void AbleSceneCollider(int scene) { _EnableScene(scene, true); }
    void DisableSceneCollider(int scene) { _EnableScene(scene, false); }
    void ChangeActiveState(ItemName name, bool active);
    void ChangeActiveStateWithOutSave(ItemName name, bool active);
    bool IsActive(ItemName name) const;
    BoolList GetFieldItemsState() const;
    void SetFieldItemsState(const BoolList& states);

  protected:
    void Awake() override { _GetItemCollidersList(); }

  private:
    void _GetItemCollidersList();
    void _EnableScene(int scene, bool enabled);
    FieldItem* _First(ItemName name) const;
};

}  // namespace yuki
