#pragma once

#include <memory>

#include "engine/core/CloneMap.h"
#include "engine/core/Routine.h"

namespace yuki {

class GameObject;
class Transform;

// Behaviour attached to a GameObject. The world calls Awake when the object
// first becomes active in the hierarchy, OnEnable/OnDisable as it is shown and
// hidden, Start before its first Update, Update each frame, and OnDestroy
// when the object goes at the end of a frame (only if Awake ran).
class Component {
  public:
    Component() = default;
    // A copy belongs to no object yet and has run no life-cycle step.
    Component(const Component& other) : _enabled(other._enabled) {}
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    GameObject& gameObject() const { return *_gameObject; }
    Transform& transform() const;

    bool enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    // Enabled and on an object that is active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Starts a routine owned by this component's object; it runs at once up to its first wait.
    void StartRoutine(Routine routine);
    void StopAllRoutines();

    virtual std::unique_ptr<Component> Clone() const = 0;
    // Called on each copy after a whole tree was copied, to re-point references.
    virtual void OnCloned(const CloneMap&) {}

  protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

  private:
    friend class GameObject;
    friend class World;
    GameObject* _gameObject = nullptr;
    bool _enabled = true;
    bool _awoken = false;
    bool _started = false;
    // OnEnable ran without a matching OnDisable yet.
    bool _live = false;
};

// Base for concrete components: gives them Clone through their copy constructor.
template <class T>
class ComponentOf : public Component {
  public:
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<T>(static_cast<const T&>(*this));
    }
};

}  // namespace yuki
