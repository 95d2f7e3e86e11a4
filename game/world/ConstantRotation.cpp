/*
 * Adds a small turn scaled by frame time at each update, renormalising so rounding errors do not
 * pile up.
 */
#include "game/world/ConstantRotation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace yuki {

void ConstantRotation::Update() {
    Transform& t = transform();
    t.localRotation =
        (t.localRotation * Quat::AngleAxis(rotationSpeed * Time::deltaTime(), Vec3::Up())).Normalized();
}

}  // namespace yuki
