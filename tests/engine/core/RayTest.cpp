/*
 * Runs ray-against-box and ray-against-sphere tables and compares the distance to the first
 * surface met. A ray that starts inside the shape counts as a miss in both.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Ray.h"

namespace yuki {
namespace {

struct RayCase {
    std::string name;
    Ray ray;
    // Empty when the ray must miss.
    std::optional<float> distance;
};

TEST(Ray, RayAgainstUnitBoxAtTheOrigin) {
    // The faces lie at 0.5 from the origin, so a ray from z = -5 travels 4.5. Running exactly
    // along a face still counts as a hit.
    const RayCase cases[] = {
        {"front", {{0, 0, -5}, {0, 0, 1}}, 4.5f},
        {"side", {{3, 0.2f, 0.1f}, {-1, 0, 0}}, 2.5f},
        {"diagonal", {{-2, -2, -2}, Vec3{1, 1, 1}.Normalized()}, Vec3{1.5f, 1.5f, 1.5f}.Length()},
        {"miss", {{0, 2, -5}, {0, 0, 1}}, std::nullopt},
        {"parallel outside", {{0, 0.6f, -5}, {0, 0, 1}}, std::nullopt},
        {"pointing away", {{0, 0, -5}, {0, 0, -1}}, std::nullopt},
        {"from inside", {{0, 0, 0}, {0, 0, 1}}, std::nullopt},
        {"grazing an edge", {{0.5f, 0, -5}, {0, 0, 1}}, 4.5f},
    };
    for (const RayCase& c : cases) {
        auto hit = IntersectRayAabb(c.ray, {-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
        // Stops the test on a mismatch, so *c.distance below is never read while empty.
        ASSERT_EQ(hit.has_value(), c.distance.has_value()) << c.name;
        if (hit) {
            EXPECT_NEAR(*hit, *c.distance, 1e-4f) << c.name;
        }
    }
}

TEST(Ray, RayAgainstSphere) {
    // At x = 1 the sphere's near surface is at z = -sqrt(4 - 1), hence 5 - sqrt(3).
    const RayCase cases[] = {
        {"front", {{0, 0, -5}, {0, 0, 1}}, 3.0f},
        {"off centre", {{1, 0, -5}, {0, 0, 1}}, 5.0f - std::sqrt(3.0f)},
        {"miss", {{2.1f, 0, -5}, {0, 0, 1}}, std::nullopt},
        {"behind", {{0, 0, 5}, {0, 0, 1}}, std::nullopt},
        {"from inside", {{0, 0, 0.5f}, {0, 1, 0}}, std::nullopt},
    };
    for (const RayCase& c : cases) {
        auto hit = IntersectRaySphere(c.ray, {0, 0, 0}, 2.0f);
        ASSERT_EQ(hit.has_value(), c.distance.has_value()) << c.name;
        if (hit) {
            EXPECT_NEAR(*hit, *c.distance, 1e-4f) << c.name;
        }
    }
}

}  // namespace
}  // namespace yuki
