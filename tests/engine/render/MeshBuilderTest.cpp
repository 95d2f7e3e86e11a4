/*
 * Checks the meshes that MeshBuilder makes and what MeshData does with them afterwards. Meshes are
 * plain lists of triangles, three vertices each, so most tests walk them in steps of three and
 * look at a face's normal, winding, position or colour. The primitives share one parameterised
 * test; rocks, terrain, appending and splitting have their own, with sizes chosen so that the
 * expected numbers can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/render/MeshBuilder.h"

namespace yuki {
namespace {

struct Primitive {
    std::string name;
    // A function rather than a mesh, so the shape is built while its test runs and not when the
    // cases are registered.
    std::function<MeshData()> build;
    // With 8 segments a cylinder has 16 side faces and 8 on each end, 32 in all. A sphere of 4
    // rings has 8 at each pole and 16 in each of the two rings between, 48 in all.
    std::size_t triangles;
    Vec3 centre;  // a point inside, that every face must look away from
    Bounds bounds;
};

class PrimitiveTest : public testing::TestWithParam<Primitive> {};

TEST_P(PrimitiveTest, HasItsFacesBoundsAndOutwardUnitNormals) {
    const Primitive& p = GetParam();
    MeshData mesh = p.build();
    ASSERT_EQ(mesh.triangleCount(), p.triangles);
    // Faces share no vertices, which lets each one keep its own flat normal.
    ASSERT_EQ(mesh.vertices.size(), p.triangles * 3);
    for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
        const MeshVertex& a = mesh.vertices[i];
        const MeshVertex& b = mesh.vertices[i + 1];
        const MeshVertex& c = mesh.vertices[i + 2];
        EXPECT_NEAR(a.normal.Length(), 1.0f, 1e-4f) << "face " << i / 3;
        EXPECT_EQ(a.normal, b.normal);
        EXPECT_EQ(a.normal, c.normal);
        // The stored normal and the winding agree, and both point out of the shape.
        EXPECT_GT(Dot(Cross(b.position - a.position, c.position - a.position), a.normal), 0)
            << "face " << i / 3;
        // For a convex shape the way from an inner point to the middle of a face leads outward, so
        // the normal must have a positive part along it. The plane has no inside; its case puts
        // the point one below, at {0, -1, 0}, so that up counts as out.
        Vec3 centroid = (a.position + b.position + c.position) / 3.0f;
        EXPECT_GT(Dot(a.normal, centroid - p.centre), 0) << "face " << i / 3;
    }
    Bounds b = mesh.ComputeBounds();
    for (auto [got, want] : {std::pair{b.min, p.bounds.min}, std::pair{b.max, p.bounds.max}}) {
        EXPECT_NEAR(got.x, want.x, 1e-4f);
        EXPECT_NEAR(got.y, want.y, 1e-4f);
        EXPECT_NEAR(got.z, want.z, 1e-4f);
    }
}

// Bounds of round shapes follow from their corners: with 8 segments a ring has corners on both axes.
INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveTest,
    testing::Values(
        Primitive{"box",
                  [] {
                      return MeshBuilder::Box({2, 4, 6});
                  },
                  12,
                  {0, 0, 0},
                  {{-1, -2, -3}, {1, 2, 3}}},
        Primitive{"cylinder",
                  [] { return MeshBuilder::Cylinder(0.5f, 3, 8); },
                  32,
                  {0, 1.5f, 0},
                  {{-0.5f, 0, -0.5f}, {0.5f, 3, 0.5f}}},
        Primitive{
            "cone", [] { return MeshBuilder::Cone(1, 2, 8); }, 16, {0, 0.5f, 0}, {{-1, 0, -1}, {1, 2, 1}}},
        Primitive{
            "sphere", [] { return MeshBuilder::Sphere(2, 4, 8); }, 48, {0, 0, 0}, {{-2, -2, -2}, {2, 2, 2}}},
        Primitive{"plane", [] { return MeshBuilder::Plane(4, 2); }, 2, {0, -1, 0}, {{-2, 0, -1}, {2, 0, 1}}}),
    [](const testing::TestParamInfo<Primitive>& info) { return info.param.name; });

// A radius of 1 with a roughness of 0.2 keeps corners between 0.8 and 1.2 from the centre. The
// same seed must give equal positions, and another seed must differ in at least one.
TEST(MeshBuilderTest, RockStaysNearItsRadiusAndRepeatsForASeed) {
    MeshData a = MeshBuilder::Rock(1, 0.2f, 7);
    MeshData b = MeshBuilder::Rock(1, 0.2f, 7);
    MeshData c = MeshBuilder::Rock(1, 0.2f, 8);
    ASSERT_EQ(a.vertices.size(), b.vertices.size());
    bool sameAsOtherSeed = true;
    for (std::size_t i = 0; i < a.vertices.size(); ++i) {
        EXPECT_EQ(a.vertices[i].position, b.vertices[i].position);
        float r = a.vertices[i].position.Length();
        EXPECT_GE(r, 0.8f - 1e-4f);
        EXPECT_LE(r, 1.2f + 1e-4f);
        // Stays true only while each position so far matches, so a single moved corner is enough
        // to clear it.
        sameAsOtherSeed = sameAsOtherSeed && a.vertices[i].position == c.vertices[i].position;
    }
    EXPECT_FALSE(sameAsOtherSeed);
}

TEST(MeshBuilderTest, TerrainFollowsTheHeightsAndColoursSteepFacesAsRock) {
    TerrainPalette palette;
    // Without variation a face has exactly its palette colour, which the comparison below relies
    // on.
    palette.variation = 0;
    // Flat on the left half, a steep wall on the right half.
    auto height = [](float x, float) { return x > 0 ? 2 * x : 0.0f; };
    // Cells are 1 x 1 and a grid line runs along x = 0, where the slope begins, so no face is half
    // flat and half steep.
    MeshData mesh = MeshBuilder::Terrain(height, {8, 4}, 8, 4, palette);
    ASSERT_EQ(mesh.triangleCount(), 8u * 4u * 2u);
    for (const MeshVertex& v : mesh.vertices) EXPECT_NEAR(v.position.y, height(v.position.x, 0), 1e-5f);
    for (std::size_t i = 0; i < mesh.vertices.size(); i += 3) {
        const MeshVertex& v = mesh.vertices[i];
        EXPECT_GT(v.normal.y, 0);
        // The flat faces have a normal y of 1 and the wall, rising 2 for each 1 across, has 1 /
        // sqrt(5) = 0.447. Any limit well between the two tells them apart.
        bool steep = v.normal.y < 0.9f;
        Color want = steep ? palette.rock : palette.snow;
        EXPECT_NEAR(v.color.r, want.r, 1e-5f) << "face " << i / 3;
        EXPECT_NEAR(v.color.b, want.b, 1e-5f) << "face " << i / 3;
    }
    Bounds b = mesh.ComputeBounds();
    EXPECT_NEAR(b.min.x, -4, 1e-5f);
    EXPECT_NEAR(b.max.x, 4, 1e-5f);
    // The wall ends at x = 4, at a height of 2 * 4.
    EXPECT_NEAR(b.max.y, 8, 1e-5f);
    EXPECT_NEAR(b.max.z, 2, 1e-5f);
}

// Jittered corners leave the grid lines, never by more than the jitter, stand at the ground's height
// where they went, and the rim keeps the terrain's outline.
TEST(MeshBuilderTest, JitteredTerrainMovesInnerCornersOffTheGridAndKeepsItsRim) {
    auto height = [](float x, float z) { return 0.3f * x - 0.2f * z; };
    MeshData mesh = MeshBuilder::Terrain(height, {8, 8}, 8, 8, {}, 0.3f);
    ASSERT_EQ(mesh.triangleCount(), 8u * 8u * 2u);
    int offGrid = 0;
    for (const MeshVertex& v : mesh.vertices) {
        EXPECT_NEAR(v.position.y, height(v.position.x, v.position.z), 1e-4f);
        // Eight units over eight cells put the unmoved corners on whole numbers, so the distance
        // to the nearest one is how far the corner went.
        float dx = std::abs(v.position.x - std::round(v.position.x));
        float dz = std::abs(v.position.z - std::round(v.position.z));
        EXPECT_LE(std::max(dx, dz), 0.3f + 1e-4f);
        if (dx > 0.01f || dz > 0.01f) ++offGrid;
        // Inner corners reach at most 3.3 from the middle; beyond that only the rim's, at 4.
        if (std::abs(v.position.x) > 3.5f || std::abs(v.position.z) > 3.5f) {
            EXPECT_TRUE(dx < 1e-4f && dz < 1e-4f) << v.position.x << "," << v.position.z;
        }
    }
    // Rim corners stay put and an inner one may move by less than 0.01, so just over half of the
    // 384 vertices is asked for.
    EXPECT_GT(offGrid, static_cast<int>(mesh.vertices.size()) / 2);
    Bounds b = mesh.ComputeBounds();
    EXPECT_NEAR(b.min.x, -4, 1e-5f);
    EXPECT_NEAR(b.max.z, 4, 1e-5f);
}

// Two by two cells have 3 x 3 = 9 corners, so five heights cannot cover them.
TEST(MeshBuilderTest, TerrainFromTooFewHeightsIsEmpty) {
    EXPECT_EQ(MeshBuilder::Terrain(std::vector<float>(5, 0.0f), 2, 2, {1, 1}).triangleCount(), 0u);
}

// A negative scale along one axis mirrors the box, which turns its winding inside out unless the
// append reverses it; the same checks therefore run for x scales of 2 and -2.
TEST(MeshDataTest, AppendMovesTintsAndKeepsFacesOutwardUnderMirroring) {
    MeshData box = MeshBuilder::Box({1, 1, 1}, {1, 0.5f, 1, 1});
    Vec3 at{10, 0, 0};
    for (Vec3 scale : {Vec3{2, 1, 1}, Vec3{-2, 1, 1}}) {
        MeshData merged = MeshBuilder::Plane(1, 1);
        merged.Append(box, Mat4::TRS(at, Quat::Euler(0, 30, 0), scale), {0.5f, 1, 1, 1});
        ASSERT_EQ(merged.triangleCount(), 14u);
        // The plane's two faces come first, so the twelve of the box start at vertex 6.
        for (std::size_t i = 6; i < merged.vertices.size(); i += 3) {
            const MeshVertex& a = merged.vertices[i];
            Vec3 centroid =
                (a.position + merged.vertices[i + 1].position + merged.vertices[i + 2].position) / 3.0f;
            EXPECT_GT(Dot(a.normal, centroid - at), 0) << "scale x " << scale.x << " face " << i / 3;
            EXPECT_GT(Dot(Cross(merged.vertices[i + 1].position - a.position,
                                merged.vertices[i + 2].position - a.position),
                          a.normal),
                      0);
            // Tint and vertex colour are multiplied: {1, 0.5, 1} by {0.5, 1, 1} gives {0.5, 0.5,
            // 1}.
            EXPECT_EQ(a.color, (Color{0.5f, 0.5f, 1, 1}));
        }
        // The plane begins at x = -0.5 and the turned box ends near 11.1, so the middle is about
        // 5.3 if both are in the mesh.
        EXPECT_NEAR(merged.ComputeBounds().Center().x, 5.0f, 1.0f);
    }
}

// Every face lands whole in exactly one tile, the one its middle lies over; a 12 x 12 terrain in 4 x 4
// tiles gives each tile 3 x 3 cells.
TEST(MeshDataTest, SplitIntoTilesKeepsEveryFaceOnceInTheTileUnderIt) {
    MeshData terrain = MeshBuilder::Terrain([](float x, float z) { return 0.1f * x * z; }, {12, 12}, 12, 12);
    std::vector<MeshData> tiles = terrain.SplitIntoTiles(4);
    ASSERT_EQ(tiles.size(), 16u);
    std::size_t faces = 0;
    for (const MeshData& tile : tiles) {
        // Together with the total below, 16 * 18 = 288 faces, this shows that none is lost or
        // doubled.
        ASSERT_EQ(tile.triangleCount(), 3u * 3u * 2u);
        faces += tile.triangleCount();
        Bounds b = tile.ComputeBounds();
        EXPECT_NEAR(b.max.x - b.min.x, 3, 1e-4f);
        EXPECT_NEAR(b.max.z - b.min.z, 3, 1e-4f);
    }
    EXPECT_EQ(faces, terrain.triangleCount());
    EXPECT_EQ(MeshBuilder::Box({1, 1, 1}).SplitIntoTiles(0).size(), 1u) << "fewer than one tile is one";
    // An empty mesh gives no tiles at all, not one empty tile.
    EXPECT_TRUE(MeshData{}.SplitIntoTiles(3).empty());
}

}  // namespace
}  // namespace yuki
