#pragma once

#include "engine/physics/Collider.h"

namespace yuki {

// A box in its object's own space: it turns, moves and scales with the object.
class BoxCollider : public Collider {
  public:
    Vec3 center;
    Vec3 size = Vec3::One();

    std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider>(*this); }
    std::optional<float> Intersect(const Ray& ray) const override;
    Aabb worldBounds() const override;
};

}  // namespace yuki
