/*
 * Finds the nearest collider along a ray by testing each live collider in the world in turn, with
 * no spatial index.
 */
#include "engine/physics/Physics.h"

#include "engine/core/World.h"

namespace yuki {

std::vector<Collider*> Physics::LiveColliders(const World& world) {
    std::vector<Collider*> live;
    for (const auto& root : world.roots())
        for (Collider* c : root->GetComponentsInChildren<Collider>())
            if (c->enabled() && !c->gameObject().destroyPending()) live.push_back(c);
    return live;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance) {
    return Raycast(World::Current(), ray, maxDistance);
}

std::optional<RaycastHit> Physics::Raycast(const World& world, const Ray& ray, float maxDistance) {
    // Colliders expect a unit direction; it also makes the distances comparable with maxDistance.
    Ray unit = ray.Normalized();
    std::optional<RaycastHit> nearest;
    for (Collider* c : LiveColliders(world)) {
        std::optional<float> d = c->Intersect(unit);
        // A hit at exactly maxDistance counts, and on a tie the collider earlier in scene order
        // stays.
        if (!d || *d > maxDistance || (nearest && *d >= nearest->distance)) continue;
        nearest = RaycastHit{c, *d, unit.At(*d)};
    }
    return nearest;
}

}  // namespace yuki
