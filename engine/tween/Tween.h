#pragma once

#include <functional>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"

namespace yuki {

// One animation over time, made by the tween service (Tweens) and owned by it:
// start it, set it up in the same statement, and forget it. It ends silently,
// without further callbacks, when its target object or its link object is
// destroyed, or when it is killed.
//
// Timing: a tween made during frame N first counts on frame N + 1 and adds
// each frame's delta from then on. A moment is reached within Time's epsilon,
// so a 1 s tween ends on its 30th frame at 30 Hz with exactly its end value;
// a zero-length tween ends on its first frame, never while it is being made.
class Tween : public std::enable_shared_from_this<Tween> {
  public:
    using Callback = std::function<void()>;

    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    virtual ~Tween() = default;

    Tween& SetEase(Ease ease);
    // Waits this long before taking its start value and moving.
    Tween& SetDelay(double seconds);
    // Also ends when `owner` goes: for sequences and callbacks that use it.
    Tween& SetLink(const GameObject& owner);
    // After each step that moved the value.
    Tween& OnUpdate(Callback callback);
    // Once, after the end value has been set.
    Tween& OnComplete(Callback callback);

    double duration() const { return _duration; }
    double delay() const { return _delay; }
    Ease ease() const { return _ease; }

  protected:
    explicit Tween(double duration);
    Tween(LifeToken target, double duration);

    // Takes the start value, once, when the delay has passed.
    virtual void begin() {}
    // Shows the state at `local` seconds into the tween; `local == duration()` is the end.
    virtual void render(double local) = 0;
    bool alive() const;
    void setDuration(double seconds) { _duration = seconds; }

  private:
    friend class Tweens;
    friend class Sequence;

    // Standalone: one frame of the service.
    void step(double seconds);
    // Moves to `position` seconds after the tween was placed (its delay included).
    void goTo(double position);
    bool concerns(const LifeToken& token) const;

    double _duration;
    double _delay = 0;
    double _elapsed = 0;
    Ease _ease = kDefaultEase;
    LifeToken _target;
    LifeToken _link;
    bool _hasTarget;
    bool _hasLink = false;
    Callback _onUpdate;
    Callback _onComplete;
    long _bornFrame;
    bool _counted = false;
    bool _nested = false;
    bool _hasBegun = false;
    bool _finished = false;
    bool _killed = false;
};

}  // namespace yuki
