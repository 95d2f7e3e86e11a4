#pragma once

#include <functional>

#include "engine/tween/Tween.h"

namespace yuki {

// Moves one value from where it is when the tween begins to `end`.
template <class T>
class ValueTween final : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    // How to blend start and end; the blend may run past 1 (elastic).
    using Blend = T (*)(T from, T to, float t);

    ValueTween(LifeToken target, double duration, Getter getter, Setter setter, T end, Blend blend)
        : Tween(std::move(target), duration),
          _getter(std::move(getter)),
          _setter(std::move(setter)),
          _end(end),
          _blend(blend) {}

  private:
    void begin() override { _from = _getter(); }
    void render(double local) override {
        // The end is set as given, not blended, so it lands exactly.
        if (local >= duration()) {
            _setter(_end);
            return;
        }
        _setter(_blend(_from, _end, EaseAt(ease(), static_cast<float>(local / duration()))));
    }

    Getter _getter;
    Setter _setter;
    T _from{};
    T _end;
    Blend _blend;
};

}  // namespace yuki
