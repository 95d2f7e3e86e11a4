/*
 * Keeps one tween service per world and plays its tweens. The makers build a tween, append it to
 * the list and return it for setup; tick later steps each standalone one and then sweeps out those
 * that are done. Property tweens share one pattern: a getter read when the tween begins, a setter
 * called at each render, and a blend function between them. A static list of live services lets Of
 * find the one for a world.
 */
#include "engine/tween/Tweens.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/JumpTween.h"
#include "engine/tween/ShakeTween.h"
#include "engine/tween/ValueTween.h"

namespace yuki {
namespace {
Vec3 BlendVec3(Vec3 a, Vec3 b, float t) { return Lerp(a, b, t); }
float BlendFloat(float a, float b, float t) { return Lerp(a, b, t); }
}  // namespace

Tweens& Tweens::Of(World& world) {
    for (Tweens* service : _services)
        if (service->_world == &world) return *service;
    // The world owns the service through its system, so both end together.
    std::shared_ptr<Tweens> service(new Tweens(world));
    // The copy of the pointer inside this lambda is what keeps the service alive after Of returns.
    world.AddSystem([service] { service->tick(); });
    return *service;
}

// Registers a raw pointer, which does not own the service; the destructor must take it out again
// or Of would read a dead object.
Tweens::Tweens(World& world) : _world(&world) { _services.push_back(this); }

Tweens::~Tweens() { std::erase(_services, this); }

void Tweens::tick() {
    long frame = Time::frameCount();
    double delta = Time::deltaTimeExact();
    // By index and by owning copy: callbacks may start tweens, which wait for the next frame.
    std::size_t count = _tweens.size();
    // The count is fixed before the loop, so tweens appended by callbacks are not visited in this
    // pass.
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Tween> tween = _tweens[i];
        // A tween made in frame 7 fails this test in frame 7 and gets its first step, with that
        // frame's delta, in frame 8.
        if (tween->_nested || tween->_finished || tween->_bornFrame >= frame) continue;
        tween->step(delta);
    }
    // Erasing waits until the loop is over so that the indexes above stay valid. This also drops
    // nested tweens, so the list stops sharing ownership of them.
    std::erase_if(_tweens,
                  [](const std::shared_ptr<Tween>& t) { return t->_nested || t->_finished || !t->alive(); });
}

// The lambdas hold the transform by reference. The object's life token guards them: goTo checks it
// before begin and render, so they are not run once the object is gone.
Tween& Tweens::Move(Transform& target, Vec3 end, double duration) {
    return start<ValueTween<Vec3>>(
        target.gameObject().lifeToken(), duration, [&target] { return target.position(); },
        [&target](Vec3 v) { target.SetPosition(v); }, end, &BlendVec3);
}

Tween& Tweens::LocalMove(Transform& target, Vec3 end, double duration) {
    return start<ValueTween<Vec3>>(
        target.gameObject().lifeToken(), duration, [&target] { return target.localPosition; },
        [&target](Vec3 v) { target.localPosition = v; }, end, &BlendVec3);
}

Tween& Tweens::Rotate(Transform& target, Quat end, double duration) {
    return start<ValueTween<Quat>>(
        target.gameObject().lifeToken(), duration, [&target] { return target.rotation(); },
        [&target](Quat q) { target.SetRotation(q); }, end, &Slerp);
}

// The angles become one quaternion before the tween starts, so whole turns are lost: 370 degrees
// about an axis ends in the same orientation as 10.
Tween& Tweens::Rotate(Transform& target, Vec3 eulerEnd, double duration) {
    return Rotate(target, Quat::Euler(eulerEnd), duration);
}

Tween& Tweens::LocalRotate(Transform& target, Quat end, double duration) {
    return start<ValueTween<Quat>>(
        target.gameObject().lifeToken(), duration, [&target] { return target.localRotation; },
        [&target](Quat q) { target.localRotation = q; }, end, &Slerp);
}

Tween& Tweens::LocalRotate(Transform& target, Vec3 eulerEnd, double duration) {
    return LocalRotate(target, Quat::Euler(eulerEnd), duration);
}

Tween& Tweens::Scale(Transform& target, Vec3 end, double duration) {
    return start<ValueTween<Vec3>>(
        target.gameObject().lifeToken(), duration, [&target] { return target.localScale; },
        [&target](Vec3 v) { target.localScale = v; }, end, &BlendVec3);
}

Tween& Tweens::Scale(Transform& target, float uniformEnd, double duration) {
    return Scale(target, Vec3{uniformEnd, uniformEnd, uniformEnd}, duration);
}

Tween& Tweens::FloatTo(const GameObject& owner, std::function<float()> getter,
                       std::function<void(float)> setter, float end, double duration) {
    return start<ValueTween<float>>(owner.lifeToken(), duration, std::move(getter), std::move(setter), end,
                                    &BlendFloat);
}

Tween& Tweens::Float(const GameObject& owner, float from, float to, double duration,
                     std::function<void(float)> setter) {
    // The getter ignores the object and returns the fixed start. The setter first runs at the
    // first render, so during a delay the old value stays in place.
    return FloatTo(
        owner, [from] { return from; }, std::move(setter), to, duration);
}

Tween& Tweens::Jump(Transform& target, Vec3 end, float height, int hops, double duration) {
    return start<JumpTween>(target, end, height, hops, duration);
}

Tween& Tweens::ShakePosition(Transform& target, double duration, float strength, int vibrato,
                             float randomness, bool fadeOut) {
    return ShakePosition(target, duration, Vec3{strength, strength, strength}, vibrato, randomness, fadeOut);
}

Tween& Tweens::ShakePosition(Transform& target, double duration, Vec3 strength, int vibrato, float randomness,
                             bool fadeOut) {
    return start<ShakeTween>(target, duration, strength, vibrato, randomness, fadeOut);
}

Sequence& Tweens::NewSequence() { return start<Sequence>(); }

// Only sets a flag and leaves the list untouched, so a callback may call it during tick. A tween
// killed before its turn in that pass finishes in goTo without rendering.
void Tweens::Kill(const GameObject& target) {
    LifeToken token = target.lifeToken();
    for (const auto& tween : _tweens)
        if (!tween->_nested && tween->concerns(token)) tween->_killed = true;
}

// Ended tweens can stay in the list until the next sweep, so they are filtered out here; ones made
// this frame already count.
std::size_t Tweens::activeCount() const {
    return static_cast<std::size_t>(std::count_if(_tweens.begin(), _tweens.end(), [](const auto& t) {
        return !t->_nested && !t->_finished && t->alive();
    }));
}

}  // namespace yuki
