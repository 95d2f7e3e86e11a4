#pragma once

#include <type_traits>
#include <unordered_map>

namespace yuki {

class GameObject;
class Component;

// Originals to copies, for one Instantiate. A copied component uses it to point
// its references into the new tree when they pointed into the copied one.
class CloneMap {
  public:
    void Add(const GameObject* original, GameObject* copy) { _objects[original] = copy; }
    void Add(const Component* original, Component* copy) { _components[original] = copy; }

    // The copy of `original` when it was part of the copied tree; otherwise `original` itself.
    GameObject* Remap(GameObject* original) const {
        auto it = _objects.find(original);
        return it == _objects.end() ? original : it->second;
    }
    template <class T>
    requires std::is_base_of_v<Component, T> T* Remap(T* original) const {
        auto it = _components.find(static_cast<const Component*>(original));
        return it == _components.end() ? original : dynamic_cast<T*>(it->second);
    }

  private:
    std::unordered_map<const GameObject*, GameObject*> _objects;
    std::unordered_map<const Component*, Component*> _components;
};

}  // namespace yuki
