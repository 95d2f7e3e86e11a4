#pragma once

#include <vector>

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace yuki {

// Shakes a local position around where it was when the shake began, and puts
// it back there at the end. The shake visits vibrato x duration points (at
// least 2, the last being the start) at even intervals, moving in straight
// lines between them; the easing does not apply. Each point lies in the
// object's x-y plane, tilted about the up axis by up to `randomness`
// degrees, and turns back from the previous one by 180 degrees give or take
// `randomness`. Its size is `strength` (per axis), shrinking evenly to zero
// when fading out, so the position never leaves the strength's box (a float
// strength: its sphere). Directions come from yuki::Random, so a seed repeats them.
class ShakeTween final : public Tween {
  public:
    ShakeTween(Transform& target, double duration, Vec3 strength, int vibrato, float randomness,
               bool fadeOut);

  private:
    void begin() override;
    void render(double local) override;

    Transform* _transform;
    Vec3 _strength;
    int _vibrato;
    float _randomness;
    bool _fadeOut;
    Vec3 _origin;
    std::vector<Vec3> _points;
};

}  // namespace yuki
