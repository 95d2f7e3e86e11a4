#pragma once

#include "engine/physics/Collider.h"

namespace yuki {

// A sphere in its object's space; a non-uniform scale takes its largest axis.
class SphereCollider : public Collider {
  public:
    Vec3 center;
    float radius = 0.5f;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<SphereCollider>(*this); }
    std::optional<float> Intersect(const Ray& ray) const override;
    Aabb worldBounds() const override;

  private:
    float worldRadius() const;
};

}  // namespace yuki
