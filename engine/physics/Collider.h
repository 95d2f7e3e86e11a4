#pragma once

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ray.h"

namespace yuki {

// An axis-aligned box in world space, for projecting a collider onto the screen.
struct Aabb {
    Vec3 min, max;
    Vec3 Center() const { return (min + max) * 0.5f; }
};

// A shape that taps can hit. A ray that starts inside the shape does not hit
// it, so a camera standing inside a large volume still reaches what lies beyond.
class Collider : public Component {
  public:
    // Distance along the ray to the first crossing of the surface, if any; `ray` has a unit direction.
    virtual std::optional<float> Intersect(const Ray& ray) const = 0;
    virtual Aabb worldBounds() const = 0;
};

}  // namespace yuki
