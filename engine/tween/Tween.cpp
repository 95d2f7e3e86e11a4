/*
 * Carries one animation through its delay, start, movement and end. step adds a frame's seconds to
 * the elapsed time and hands the total to goTo, which checks that the tween may still run, calls
 * the subclass's begin and render, and then the callbacks. The setters return the tween itself, so
 * calls chain.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace yuki {
namespace {
// Compares ownership without locking, so it still works for expired tokens. Two empty tokens match
// as well, which is why concerns tests the flags first.
bool SameOwner(const LifeToken& a, const LifeToken& b) { return !a.owner_before(b) && !b.owner_before(a); }
}  // namespace

Tween::Tween(double duration)
    : _duration(std::max(duration, 0.0)), _hasTarget(false), _bornFrame(Time::frameCount()) {}

Tween::Tween(LifeToken target, double duration)
    : _duration(std::max(duration, 0.0)),
      _target(std::move(target)),
      _hasTarget(true),
      _bornFrame(Time::frameCount()) {}

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetDelay(double seconds) {
    _delay = std::max(seconds, 0.0);
    return *this;
}

Tween& Tween::SetLink(const GameObject& owner) {
    _link = owner.lifeToken();
    _hasLink = true;
    return *this;
}

Tween& Tween::OnUpdate(Callback callback) {
    _onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    _onComplete = std::move(callback);
    return *this;
}

// The flags are needed because a token that was never set also reports itself expired.
bool Tween::alive() const {
    return !_killed && !(_hasTarget && _target.expired()) && !(_hasLink && _link.expired());
}

bool Tween::concerns(const LifeToken& token) const {
    return (_hasTarget && SameOwner(_target, token)) || (_hasLink && SameOwner(_link, token));
}

void Tween::step(double seconds) {
    _counted = true;
    _elapsed += seconds;
    goTo(_elapsed);
}

void Tween::goTo(double position) {
    if (_finished) return;
    if (!alive()) {
        _finished = true;
        return;
    }
    if (position + Time::kEpsilon < _delay) return;
    // With delay 0.5 and duration 1, position 0.75 gives local 0.25, and position 1.5 ends the
    // tween.
    double local = std::clamp(position - _delay, 0.0, _duration);
    bool ending = local + Time::kEpsilon >= _duration;
    if (!_hasBegun) {
        _hasBegun = true;
        begin();
    }
    render(ending ? _duration : local);
    // Any callback above or below may have destroyed the target or killed this tween.
    if (alive() && _onUpdate) _onUpdate();
    if (!alive()) {
        _finished = true;
        return;
    }
    if (!ending) return;
    _finished = true;
    if (_onComplete) _onComplete();
}

}  // namespace yuki
