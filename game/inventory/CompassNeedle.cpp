#include "game/inventory/CompassNeedle.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace yuki {

void CompassNeedle::Point() {
    Transform& t = transform();
    const Transform* parent = t.parent();
    const Quat parentTurn = parent ? parent->rotation() : Quat::Identity();
    const Quat dial = parentTurn * faceRotation;
    // North as the dial sees it, flattened onto the dial; a dial that faces straight north or south keeps
    // its needle where it was.
    const Vec3 seen = dial.Inverse() * kNorth;
    if (std::fabs(seen.x) + std::fabs(seen.z) > 1e-4f) _angle = std::atan2(seen.x, seen.z) * kRadToDeg;
    t.localRotation = faceRotation * Quat::Euler({0, _angle, 0});
}

}  // namespace yuki
