#pragma once

#include <limits>
#include <optional>
#include <vector>

#include "engine/physics/Collider.h"

namespace yuki {

class World;

struct RaycastHit {
    Collider* collider = nullptr;
    float distance = 0;
    Vec3 point;
};

// Ray queries over the enabled colliders of active objects in a world.
class Physics {
  public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest hit within `maxDistance`, in the current world.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity);
    static std::optional<RaycastHit> Raycast(const World& world, const Ray& ray,
                                             float maxDistance = kInfinity);
    // Every collider that can be hit now, depth-first in scene order.
    static std::vector<Collider*> LiveColliders(const World& world);
};

}  // namespace yuki
