/*
 * Casts rays at colliders and checks which one is hit and how far away. The parameterised cases
 * each build one box or sphere in a fresh World, give it a transform and compare the hit distance,
 * or the lack of a hit, with a value worked out by hand. The last test lines up three boxes on the
 * ray and takes them out of play one after another, so its steps depend on their order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/SphereCollider.h"

namespace yuki {
namespace {

struct ShapeCase {
    const char* name;
    Vec3 position;
    Quat rotation;
    Vec3 scale;
    bool sphere;
    Ray ray;
    // Empty when the ray must hit nothing.
    std::optional<float> distance;
};

class RayShape : public ::testing::TestWithParam<ShapeCase> {};

// The box is 2 on a side, so its faces stand 1 from its centre: from z = -5 the front face is 4
// away. The sphere keeps its default radius of 0.5, which a scale of {1, 2, 1} doubles to 1. A
// sphere 0.3 off the ray is met sqrt(0.25 - 0.09) = 0.4 before its middle, at 4.6.
TEST_P(RayShape, HitsAtExpectedDistance) {
    const ShapeCase& c = GetParam();
    World world;
    GameObject& o = GameObject::Create("o");
    o.transform().localPosition = c.position;
    o.transform().localRotation = c.rotation;
    o.transform().localScale = c.scale;
    if (c.sphere)
        o.AddComponent<SphereCollider>();
    else
        o.AddComponent<BoxCollider>().size = {2, 2, 2};
    std::optional<RaycastHit> hit = Physics::Raycast(c.ray);
    std::optional<float> d = hit ? std::optional<float>(hit->distance) : std::nullopt;
    // Asserted first, since the block below reads both optionals once the hit has a value.
    ASSERT_EQ(d.has_value(), c.distance.has_value());
    if (d) {
        EXPECT_NEAR(*d, *c.distance, 1e-4f);
    }
}

const Vec3 kOne = Vec3::One();
// Turned by 45 degrees, the box shows an edge sqrt(2) = 1.414 from its centre, so the ray meets it
// at about 3.586; a ray 1.5 to the side passes it.
const float kRotatedFace = 5 - std::sqrt(2.0f);

INSTANTIATE_TEST_SUITE_P(
    Cases, RayShape,
    ::testing::Values(
        ShapeCase{"BoxFront", {}, {}, kOne, false, Ray{{0, 0, -5}, {0, 0, 1}}, 4.0f},
        ShapeCase{"BoxFromSideUnnormalised", {}, {}, kOne, false, Ray{{-10, 0.5f, 0}, {3, 0, 0}}, 9.0f},
        ShapeCase{"BoxMissesAbove", {}, {}, kOne, false, Ray{{0, 1.5f, -5}, {0, 0, 1}}, std::nullopt},
        ShapeCase{"BoxBehindRay", {}, {}, kOne, false, Ray{{0, 0, 5}, {0, 0, 1}}, std::nullopt},
        ShapeCase{"BoxRayStartsInside", {}, {}, kOne, false, Ray{{0, 0, 0}, {0, 0, 1}}, std::nullopt},
        ShapeCase{"BoxMovedAndScaled", {0, 0, 10}, {}, {1, 1, 3}, false, Ray{{0, 0, 0}, {0, 0, 1}}, 7.0f},
        ShapeCase{"BoxTurnedEdgeOn",
                  {},
                  Quat::Euler(0, 45, 0),
                  kOne,
                  false,
                  Ray{{0, 0, -5}, {0, 0, 1}},
                  kRotatedFace},
        ShapeCase{"BoxTurnedCornerMissed",
                  {},
                  Quat::Euler(0, 45, 0),
                  kOne,
                  false,
                  Ray{{1.5f, 0, -5}, {0, 0, 1}},
                  std::nullopt},
        ShapeCase{"BoxScaledToNothing", {}, {}, {0, 0, 0}, false, Ray{{0, 0, -5}, {0, 0, 1}}, std::nullopt},
        ShapeCase{"SphereLargestScaleAxis", {}, {}, {1, 2, 1}, true, Ray{{0, 0, -5}, {0, 0, 1}}, 4.0f},
        ShapeCase{"SphereOffAxis", {0, 0.3f, 0}, {}, kOne, true, Ray{{0, 0, -5}, {0, 0, 1}}, 4.6f},
        ShapeCase{"SphereMiss", {0, 0.6f, 0}, {}, kOne, true, Ray{{0, 0, -5}, {1, 0, 0}}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

BoxCollider& BoxAt(const char* name, float z, GameObject* parent = nullptr) {
    GameObject& o = GameObject::Create(name, parent);
    o.transform().localPosition = {0, 0, z};
    return o.AddComponent<BoxCollider>();
}

TEST(PhysicsRaycast, NearestLiveColliderWins) {
    World world;
    BoxCollider& far = BoxAt("far", 20);
    BoxCollider& near = BoxAt("near", 10);
    GameObject& group = GameObject::Create("group");
    BoxCollider& nearest = BoxAt("nearest", 5, &group);
    Ray ray{{0, 0, 0}, {0, 0, 1}};

    // The nearest box is created last, so creation order cannot give the right answer by luck. Its
    // front face is at 5 - 0.5 = 4.5.
    auto hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &nearest);
    EXPECT_FLOAT_EQ(hit->distance, 4.5f);
    EXPECT_FLOAT_EQ(hit->point.z, 4.5f);

    // Each step removes the box in front, which lets the next one show: first the face at 4.5,
    // then 9.5, then 19.5, which is also why a limit of 15 finds nothing.
    group.SetActive(false);
    EXPECT_EQ(Physics::Raycast(ray)->collider, &near) << "a collider under an inactive parent is skipped";
    near.SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(ray)->collider, &far) << "a disabled collider is skipped";
    EXPECT_FALSE(Physics::Raycast(ray, 15)) << "beyond the distance limit";
    Destroy(far.gameObject());
    EXPECT_FALSE(Physics::Raycast(ray)) << "an object going at the end of the frame is no longer hit";
}

}  // namespace
}  // namespace yuki
