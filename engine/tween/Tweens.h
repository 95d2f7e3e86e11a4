#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/tween/Sequence.h"

namespace yuki {

// The tween service of one world. It is made the first time a world asks for
// it, ticks as one of that world's systems (after Update and the routines)
// and goes with the world, so each new world starts with no tweens.
//
// Every maker starts the tween at once and hands back a reference for
// setting it up (SetEase, OnComplete, ...) or for putting it into a sequence
// in the same frame. Do not keep the reference: the service frees a tween
// when it ends.
class Tweens {
  public:
    static Tweens& Of(World& world);
    static Tweens& Current() { return Of(World::Current()); }

    Tweens(const Tweens&) = delete;
    Tweens& operator=(const Tweens&) = delete;
    ~Tweens();

    Tween& Move(Transform& target, Vec3 end, double duration);
    Tween& LocalMove(Transform& target, Vec3 end, double duration);
    // Rotations turn the shortest way; an Euler end (degrees) is taken as that rotation.
    Tween& Rotate(Transform& target, Quat end, double duration);
    Tween& Rotate(Transform& target, Vec3 eulerEnd, double duration);
    Tween& LocalRotate(Transform& target, Quat end, double duration);
    Tween& LocalRotate(Transform& target, Vec3 eulerEnd, double duration);
    Tween& Scale(Transform& target, Vec3 end, double duration);
    Tween& Scale(Transform& target, float uniformEnd, double duration);
    // A float of something that lives on `owner` (an alpha, a volume, a light
    // level): from what `getter` reads when the tween begins, or from `from`.
    Tween& FloatTo(const GameObject& owner, std::function<float()> getter, std::function<void(float)> setter,
                   float end, double duration);
    Tween& Float(const GameObject& owner, float from, float to, double duration,
                 std::function<void(float)> setter);
    // To the world point `end` in `hops` hops that rise `height` each.
    Tween& Jump(Transform& target, Vec3 end, float height, int hops, double duration);
    // Vibrato is shakes per second; randomness is in degrees, 0 to 180.
    Tween& ShakePosition(Transform& target, double duration, float strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
    Tween& ShakePosition(Transform& target, double duration, Vec3 strength, int vibrato = 10,
                         float randomness = 90, bool fadeOut = true);
    Sequence& NewSequence();

    // Ends at once, without callbacks, every tween and sequence of this service
    // that targets `target` or is linked to it (steps inside a sequence excepted).
    void Kill(const GameObject& target);
    // Tweens and sequences being played by the service itself, not counting their steps.
    std::size_t activeCount() const;

  private:
    explicit Tweens(World& world);
    void tick();
    template <class T, class... Args>
    T& start(Args&&... args) {
        auto tween = std::make_shared<T>(std::forward<Args>(args)...);
        T& made = *tween;
        _tweens.push_back(std::move(tween));
        return made;
    }

    World* _world;
    std::vector<std::shared_ptr<Tween>> _tweens;
    static inline std::vector<Tweens*> _services;
};

}  // namespace yuki
