#pragma once

#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace yuki {

// Moves a world position to `end` in a number of hops: the whole path
// (ground track and the base height from start to end) follows the easing,
// and each hop adds a parabola that peaks `height` above that base.
class JumpTween final : public Tween {
  public:
    JumpTween(Transform& target, Vec3 end, float height, int hops, double duration);

  private:
    void begin() override;
    void render(double local) override;

    Transform* _transform;
    Vec3 _from;
    Vec3 _end;
    float _height;
    int _hops;
};

}  // namespace yuki
