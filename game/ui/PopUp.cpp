/*
 * Tweens its object to full scale on every enable, overshooting before it settles.
 */
#include "game/ui/PopUp.h"

#include "engine/tween/Tweens.h"

namespace yuki {

void PopUp::OnEnable() { Tweens::Current().Scale(transform(), Vec3::One(), 0.5).SetEase(Ease::OutElastic); }

}  // namespace yuki
