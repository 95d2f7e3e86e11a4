#pragma once

#include <memory>
#include <vector>

#include "engine/tween/Tween.h"

namespace yuki {

// A timeline of tweens, waits and callbacks, played as one tween. Build it in
// full during the frame it is made; once it has started, or once a step has
// been handed to it, neither changes. Steps are driven by the sequence: each
// nested tween takes its start value when its place on the timeline comes. A
// nested tween whose target goes ends silently while the sequence goes on;
// link the sequence to the object its callbacks use (SetLink) so they never
// outlive it. A sequence keeps linear time; its easing is not used.
class Sequence final : public Tween {
  public:
    Sequence();

    // At the end of the timeline.
    Sequence& Append(Tween& tween);
    // Alongside the previous step, starting when it starts.
    Sequence& Join(Tween& tween);
    // At `seconds` from the start of the sequence.
    Sequence& Insert(double seconds, Tween& tween);
    Sequence& AppendInterval(double seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(double seconds, Callback callback);

    Sequence& SetLink(const GameObject& owner);
    Sequence& OnUpdate(Callback callback);
    Sequence& OnComplete(Callback callback);

  private:
    struct Step {
        double start;
        std::shared_ptr<Tween> tween;
        Callback callback;
        bool fired = false;
    };

    void begin() override;
    void render(double local) override;
    void place(double start, Tween& tween);
    bool open(const char* what) const;
    void extend(double end);

    std::vector<Step> _steps;
    double _lastStart = 0;
};

}  // namespace yuki
