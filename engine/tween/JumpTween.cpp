/*
 * Moves a transform from where it stands at begin() to a fixed end, adding a hop's height to the
 * eased straight path.
 */
#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace yuki {

JumpTween::JumpTween(Transform& target, Vec3 end, float height, int hops, double duration)
    : Tween(target.gameObject().lifeToken(), duration),
      _transform(&target),
      _end(end),
      _height(height),
      _hops(std::max(hops, 0)) {}

void JumpTween::begin() { _from = _transform->position(); }

void JumpTween::render(double local) {
    // Lands on the exact end and keeps a zero duration out of the division below.
    if (local >= duration()) {
        _transform->SetPosition(_end);
        return;
    }
    float e = EaseAt(ease(), static_cast<float>(local / duration()));
    Vec3 p = Lerp(_from, _end, e);
    // With 2 hops, e = 0.25 gives f = 0.5, a peak; 0 hops leaves the path straight.
    float phase = e * static_cast<float>(_hops);
    float f = phase - std::floor(phase);
    // 4 f (1 - f) is 0 at each landing and 1 halfway through a hop.
    p.y += _height * 4 * f * (1 - f);
    _transform->SetPosition(p);
}

}  // namespace yuki
