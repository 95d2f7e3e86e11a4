/*
 * Keeps two separate views of the field's items: their active switches, which are saved as a list,
 * and their colliders, which are grouped by scene and switched without hiding anything. The
 * collider groups are gathered once in Awake, so the scene parents must be set before then and
 * colliders added later are not switched.
 */
#include "game/world/FieldItemManager.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/world/FieldItem.h"
#include "game/world/WorldSaves.h"

namespace yuki {

namespace {

// Hidden objects too: an item the story shows later (the dug snow cave, the water under the dropped
// rock) must be switched with its scene, or it answers taps from every other scene once shown.
void CollectAll(const GameObject& object, std::vector<Collider*>& found) {
    for (const auto& c : object.components())
        if (auto* collider = dynamic_cast<Collider*>(c.get())) found.push_back(collider);
    for (const auto& child : object.children()) CollectAll(*child, found);
}

}  // namespace

void FieldItemManager::DisableAllColliders() {
    for (int scene = 0; scene < static_cast<int>(itemCollidersList.size()); ++scene)
        _EnableScene(scene, false);
}

// An unknown name returns before the save, so nothing is written for it.
void FieldItemManager::ChangeActiveState(ItemName name, bool active) {
    FieldItem* item = _First(name);
    if (!item) return;
    item->gameObject().SetActive(active);
    WorldSaves::SaveFieldItemsState(GetFieldItemsState());
}

void FieldItemManager::ChangeActiveStateWithOutSave(ItemName name, bool active) {
    if (FieldItem* item = _First(name)) item->gameObject().SetActive(active);
}

// Reads the item's own switch, not whether its parents are shown.
bool FieldItemManager::IsActive(ItemName name) const {
    FieldItem* item = _First(name);
    return item && item->gameObject().activeSelf();
}

// States carry no names, only positions, so reordering fieldItems would give old saves to the
// wrong items.
BoolList FieldItemManager::GetFieldItemsState() const {
    BoolList states;
    for (FieldItem* item : fieldItems) states.push_back(item->gameObject().activeSelf());
    return states;
}

// Lists of different lengths are matched as far as both go: 5 saved states for 7 items leave the
// last two as they were.
void FieldItemManager::SetFieldItemsState(const BoolList& states) {
    for (std::size_t i = 0; i < states.size() && i < fieldItems.size(); ++i)
        fieldItems[i]->gameObject().SetActive(states[i]);
}

void FieldItemManager::_GetItemCollidersList() {
    itemCollidersList.clear();
    for (GameObject* parent : fieldItemsColliderList) {
        std::vector<Collider*> colliders;
        if (parent) CollectAll(*parent, colliders);
        // A null parent still adds an empty group, which keeps each index equal to its scene
        // number.
        itemCollidersList.push_back(std::move(colliders));
    }
}

void FieldItemManager::_EnableScene(int scene, bool enabled) {
    if (scene < 0 || scene >= static_cast<int>(itemCollidersList.size())) return;
    for (Collider* collider : itemCollidersList[static_cast<std::size_t>(scene)])
        collider->SetEnabled(enabled);
}

// If several items share a name, only the first in the list is found and switched.
FieldItem* FieldItemManager::_First(ItemName name) const {
    for (FieldItem* item : fieldItems)
        if (item->GetItemName() == name) return item;
    return nullptr;
}

}  // namespace yuki
