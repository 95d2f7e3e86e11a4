/*
 * Handles a component's enabled switch and passes its routines to the world of its object. It
 * shares the _awoken and _live flags with GameObject, which drives the same callbacks when the
 * object is shown or hidden.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace yuki {

Transform& Component::transform() const { return _gameObject->transform(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) return;
    _enabled = enabled;
    // Before Awake, or while the object is hidden, only the flag changes; GameObject::activate
    // reads it later.
    if (!_awoken || !_gameObject->activeInHierarchy()) return;
    if (enabled && !_live) {
        // Set before the callback, so a SetEnabled call made inside OnEnable sees the current
        // state.
        _live = true;
        OnEnable();
    } else if (!enabled && _live) {
        _live = false;
        OnDisable();
    }
}

bool Component::isActiveAndEnabled() const {
    return _enabled && _gameObject && _gameObject->activeInHierarchy();
}

void Component::StartRoutine(Routine routine) {
    if (_gameObject && _gameObject->world()) _gameObject->world()->StartRoutine(*this, std::move(routine));
}

void Component::StopAllRoutines() {
    if (_gameObject && _gameObject->world()) _gameObject->world()->StopRoutines(*this);
}

}  // namespace yuki
