#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/MeshData.h"

namespace yuki {

// How a terrain colours its faces: snow where the ground is gentle, rock where it is steep, with a little
// per-face variation so the facets read.
struct TerrainPalette {
    Color snow{0.93f, 0.95f, 1.0f, 1.0f};
    Color rock{0.42f, 0.43f, 0.47f, 1.0f};
    float rockSlope = 0.72f;   // faces whose normal's y is below this are rock
    float blend = 0.08f;       // width of the snow-to-rock change in normal y
    float variation = 0.035f;  // brightness spread between neighbouring faces
};

// Low-poly primitives. Boxes and spheres are centred on the origin; cylinders and cones stand on it
// (base at y = 0, growing up +Y); planes and terrains lie in y = 0 around it.
class MeshBuilder {
  public:
    static MeshData Box(Vec3 size, Color color = Color::White());
    static MeshData Cylinder(float radius, float height, int segments, Color color = Color::White());
    static MeshData Cone(float radius, float height, int segments, Color color = Color::White());
    static MeshData Sphere(float radius, int rings, int segments, Color color = Color::White());
    // A sphere whose corners are pushed in and out by up to `jitter` of the radius, the same for one seed.
    static MeshData Rock(float radius, float jitter, std::uint32_t seed, Color color = Color::White());
    static MeshData Plane(float width, float depth, Color color = Color::White());
    // Heights on a (columns + 1) x (rows + 1) grid of corners, row by row along +Z, spanning `size` (x, z).
    static MeshData Terrain(const std::vector<float>& heights, int columns, int rows, Vec2 size,
                            const TerrainPalette& palette = {});
    // With `jitter` above 0 the inner corners move off the grid by up to that share of a cell, each
    // standing at the height found there, so no line of edges runs straight across the ground.
    static MeshData Terrain(const std::function<float(float x, float z)>& height, Vec2 size, int columns,
                            int rows, const TerrainPalette& palette = {}, float jitter = 0);

  private:
    // Corners row by row along +Z, (columns + 1) a row.
    static MeshData terrain(const std::vector<Vec3>& corners, int columns, int rows,
                            const TerrainPalette& palette);
    static MeshData sphere(float radius, int rings, int segments, Color color,
                           const std::function<float(int ring, int segment)>& radiusScale);
};

}  // namespace yuki
