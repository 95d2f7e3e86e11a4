#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace yuki {

class World;

// Held by tweens and routines so that they end with the object they animate.
using LifeToken = std::weak_ptr<const void>;

// A node of the scene tree: a name, a Transform, an active flag and components.
// Objects in a world are created, copied and destroyed through the free
// functions below; a detached object (a template) lives outside every scene
// and never runs its components.
class GameObject {
  public:
    // A new object under `parent`, or at the current world's scene roots.
    static GameObject& Create(std::string name, GameObject* parent = nullptr);
    // A template outside any scene, to be copied with Instantiate.
    static std::unique_ptr<GameObject> CreateDetached(std::string name);

    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;
    ~GameObject();

    const std::string& name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    Transform& transform() { return _transform; }
    const Transform& transform() const { return _transform; }
    GameObject* parent() const { return _parent; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return _children; }

    bool activeSelf() const { return _activeSelf; }
    bool activeInHierarchy() const;
    void SetActive(bool active);

    bool inWorld() const { return _world != nullptr; }
    World* world() const { return _world; }
    bool destroyPending() const { return _destroyPending; }
    bool persistent() const { return _persistent; }
    LifeToken lifeToken() const { return _life; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& component = *owned;
        attach(std::move(owned));
        return component;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return _components; }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    // Self first, then the children depth-first in order; inactive objects are skipped unless asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (auto* t = GetComponent<T>()) return t;
        for (const auto& child : _children)
            if (auto* t = child->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        collectInChildren<T>(found, includeInactive);
        return found;
    }

  private:
    friend class Transform;
    friend class World;
    friend GameObject& Instantiate(const GameObject&, GameObject*, bool);
    friend void Destroy(GameObject&);
    friend void DontDestroyOnLoad(GameObject&);

    GameObject(std::string name, World* world);

    template <class T>
    void collectInChildren(std::vector<T*>& found, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        collectBelow<T>(found, includeInactive);
    }
    // Below an object active in the hierarchy a child's own flag says it all; asking each one to walk up
    // to its root again made every scene-wide search pay for the depth of the tree.
    template <class T>
    void collectBelow(std::vector<T*>& found, bool includeInactive) const {
        for (const auto& c : _components)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        for (const auto& child : _children)
            if (includeInactive || child->_activeSelf) child->collectBelow<T>(found, includeInactive);
    }

    void attach(std::unique_ptr<Component> component);
    void activate();
    void deactivate();
    void runOnDestroy();
    void markDestroyPending();
    std::unique_ptr<GameObject> detach();
    void adoptChild(std::unique_ptr<GameObject> child, int index);
    std::vector<std::unique_ptr<GameObject>>& siblingList();
    std::unique_ptr<GameObject> copyTree(CloneMap& map) const;
    void setWorld(World* world);

    std::string _name;
    Transform _transform{*this};
    World* _world;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    std::shared_ptr<const int> _life = std::make_shared<const int>(0);
    bool _activeSelf = true;
    bool _destroyPending = false;
    bool _persistent = false;
};

// A deep copy of `original` with its components under `parent` (or at the scene
// roots). By default the copy keeps the original's local placement under its
// new parent; with `worldPositionStays` it keeps the original's world placement.
GameObject& Instantiate(const GameObject& original, GameObject* parent = nullptr,
                        bool worldPositionStays = false);
// Removes the object and its children at the end of the frame.
void Destroy(GameObject& object);
// Keeps a root object (and its children) alive across scene loads.
void DontDestroyOnLoad(GameObject& object);

}  // namespace yuki
