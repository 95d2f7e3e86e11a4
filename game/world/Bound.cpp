/*
 * Starts a scale tween of length 2.0 on every enable.
 */
#include "game/world/Bound.h"

#include "engine/tween/Tweens.h"

namespace yuki {

void Bound::OnEnable() { Tweens::Current().Scale(transform(), Vec3::One(), 2.0).SetEase(Ease::OutBounce); }

}  // namespace yuki
