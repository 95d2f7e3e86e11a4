/*
 * Builds flat-shaded triangle lists on the CPU, for simple solids and for height-field ground.
 * Each shape works out its corners and hands them to MeshData::AddTriangleFacing with an outward
 * direction, which settles the corner order of the finished face. Both sphere shapes share one
 * ring-and-segment routine that takes a radius scale per corner. Both terrain overloads fill a
 * row-by-row corner list for one shared routine that splits cells into triangles and colours them.
 * Variation comes from hashing seeds and indices, so equal inputs give equal meshes.
 */
#include "engine/render/MeshBuilder.h"

#include <algorithm>

namespace yuki {

namespace {

// A small integer hash, so that jitter and colour variation repeat for the same inputs.
std::uint32_t Hash(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// Keeps the low 24 bits and divides by 2^24, so the result lies in [0, 1). A float holds 24-bit
// integers exactly, so even 0xffffff stays below 1.
float HashUnit(std::uint32_t a, std::uint32_t b) {
    return static_cast<float>(Hash(a * 0x9e3779b9U ^ Hash(b)) & 0xffffffU) / static_cast<float>(0x1000000);
}

Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

Color Brighten(Color c, float by) { return {Clamp01(c.r + by), Clamp01(c.g + by), Clamp01(c.b + by), c.a}; }

// Angle 0 points along +Z and a quarter turn along +X.
Vec3 Ring(float radius, float angle, float y) {
    return {radius * std::sin(angle), y, radius * std::cos(angle)};
}

}  // namespace

MeshData MeshBuilder::Box(Vec3 size, Color color) {
    MeshData mesh;
    Vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis)
        for (float sign : {-1.0f, 1.0f}) {
            // Corners of the face on this side of this axis, around the face's centre.
            Vec3 n = axis == 0 ? Vec3{sign, 0, 0} : axis == 1 ? Vec3{0, sign, 0} : Vec3{0, 0, sign};
            // u is the axis after n and Cross gives the third: n = +X has u = +Y and v = +Z. For
            // the opposite face v flips sign, which only reorders the same four corners.
            Vec3 u = axis == 0 ? Vec3{0, 1, 0} : axis == 1 ? Vec3{0, 0, 1} : Vec3{1, 0, 0};
            Vec3 v = Cross(n, u);
            Vec3 c = n.Scaled(h);
            Vec3 du = u.Scaled(h), dv = v.Scaled(h);
            Vec3 p0 = c - du - dv, p1 = c + du - dv, p2 = c + du + dv, p3 = c - du + dv;
            mesh.AddTriangleFacing(p0, p1, p2, n, color);
            mesh.AddTriangleFacing(p0, p2, p3, n, color);
        }
    return mesh;
}

MeshData MeshBuilder::Cylinder(float radius, float height, int segments, Color color) {
    MeshData mesh;
    segments = std::max(segments, 3);
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        Vec3 b0 = Ring(radius, a0, 0), b1 = Ring(radius, a1, 0);
        Vec3 t0 = Ring(radius, a0, height), t1 = Ring(radius, a1, height);
        // The direction halfway between the two edges is the way the flat side faces. It only
        // picks the winding; the stored normal comes from the corners.
        Vec3 side = Ring(1, (a0 + a1) * 0.5f, 0);
        mesh.AddTriangleFacing(b0, b1, t1, side, color);
        mesh.AddTriangleFacing(b0, t1, t0, side, color);
        mesh.AddTriangleFacing(Vec3{0, height, 0}, t0, t1, Vec3::Up(), color);
        mesh.AddTriangleFacing(Vec3{0, 0, 0}, b0, b1, -Vec3::Up(), color);
    }
    return mesh;
}

MeshData MeshBuilder::Cone(float radius, float height, int segments, Color color) {
    MeshData mesh;
    segments = std::max(segments, 3);
    Vec3 apex{0, height, 0};
    // A side facet's middle also has y = height / 3, since its corners stand at 0, 0 and height.
    // Subtracting this point therefore leaves a level vector away from the axis.
    Vec3 centre{0, height / 3.0f, 0};
    for (int i = 0; i < segments; ++i) {
        float a0 = 2 * kPi * static_cast<float>(i) / static_cast<float>(segments);
        float a1 = 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(segments);
        Vec3 b0 = Ring(radius, a0, 0), b1 = Ring(radius, a1, 0);
        mesh.AddTriangleFacing(b0, b1, apex, (b0 + b1 + apex) / 3.0f - centre, color);
        mesh.AddTriangleFacing(Vec3{0, 0, 0}, b0, b1, -Vec3::Up(), color);
    }
    return mesh;
}

MeshData MeshBuilder::sphere(float radius, int rings, int segments, Color color,
                             const std::function<float(int ring, int segment)>& radiusScale) {
    MeshData mesh;
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    // The segment wraps, so s + 1 == segments gives corner 0 again with the same radius scale.
    // Without that, a jittered sphere would get two different radii along its seam and split open
    // there.
    auto corner = [&](int ring, int segment) {
        // The poles are one point each, whatever the segment.
        int s = (ring == 0 || ring == rings) ? 0 : segment % segments;
        float polar = kPi * static_cast<float>(ring) / static_cast<float>(rings);
        float azimuth = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
        float r = radius * radiusScale(ring, s);
        return Vec3{r * std::sin(polar) * std::sin(azimuth), r * std::cos(polar),
                    r * std::sin(polar) * std::cos(azimuth)};
    };
    for (int ring = 0; ring < rings; ++ring)
        for (int s = 0; s < segments; ++s) {
            Vec3 a = corner(ring, s), b = corner(ring, s + 1), c = corner(ring + 1, s + 1),
                 d = corner(ring + 1, s);
            // In the first ring a and b are both the pole, and in the last ring c and d are, so
            // the triangle holding that pair would have no area and is skipped. Five rings of 7
            // segments give 7 + 3 * 14 + 7 = 56 triangles.
            if (ring != 0) mesh.AddTriangleFacing(a, b, c, (a + b + c) / 3.0f, color);
            if (ring != rings - 1) mesh.AddTriangleFacing(a, c, d, (a + c + d) / 3.0f, color);
        }
    return mesh;
}

MeshData MeshBuilder::Sphere(float radius, int rings, int segments, Color color) {
    return sphere(radius, rings, segments, color, [](int, int) { return 1.0f; });
}

MeshData MeshBuilder::Rock(float radius, float jitter, std::uint32_t seed, Color color) {
    // The cap keeps each corner's scale at 0.1 or more, so no corner reaches or crosses the
    // centre, which the outward directions are measured from.
    jitter = std::clamp(jitter, 0.0f, 0.9f);
    return sphere(radius, 5, 7, color, [=](int ring, int segment) {
        // Segments run from 0 to 6, so ring * 131 + segment differs for each corner: ring 2,
        // segment 3 gives 265.
        return 1.0f +
               jitter * (2.0f * HashUnit(seed, static_cast<std::uint32_t>(ring * 131 + segment)) - 1.0f);
    });
}

MeshData MeshBuilder::Plane(float width, float depth, Color color) {
    MeshData mesh;
    float hx = width * 0.5f, hz = depth * 0.5f;
    mesh.AddTriangleFacing({-hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, -hz}, Vec3::Up(), color);
    mesh.AddTriangleFacing({hx, 0, -hz}, {-hx, 0, hz}, {hx, 0, hz}, Vec3::Up(), color);
    return mesh;
}

MeshData MeshBuilder::Terrain(const std::vector<float>& heights, int columns, int rows, Vec2 size,
                              const TerrainPalette& palette) {
    // Cells need one more corner than their count each way: 4 x 3 cells take 5 * 4 = 20 heights.
    // Fewer give an empty mesh; extra ones are ignored.
    if (columns < 1 || rows < 1 || heights.size() < static_cast<std::size_t>((columns + 1) * (rows + 1)))
        return {};
    std::vector<Vec3> corners;
    corners.reserve(static_cast<std::size_t>((columns + 1) * (rows + 1)));
    for (int cz = 0; cz <= rows; ++cz)
        for (int cx = 0; cx <= columns; ++cx)
            corners.push_back({(static_cast<float>(cx) / static_cast<float>(columns) - 0.5f) * size.x,
                               heights[static_cast<std::size_t>(cz * (columns + 1) + cx)],
                               (static_cast<float>(cz) / static_cast<float>(rows) - 0.5f) * size.y});
    return terrain(corners, columns, rows, palette);
}

MeshData MeshBuilder::Terrain(const std::function<float(float x, float z)>& height, Vec2 size, int columns,
                              int rows, const TerrainPalette& palette, float jitter) {
    // Counts below 1 are raised here, where the overload taking a list of heights returns an empty
    // mesh.
    columns = std::max(columns, 1);
    rows = std::max(rows, 1);
    float cellX = size.x / static_cast<float>(columns), cellZ = size.y / static_cast<float>(rows);
    std::vector<Vec3> corners;
    corners.reserve(static_cast<std::size_t>((columns + 1) * (rows + 1)));
    for (int cz = 0; cz <= rows; ++cz)
        for (int cx = 0; cx <= columns; ++cx) {
            float x = (static_cast<float>(cx) / static_cast<float>(columns) - 0.5f) * size.x;
            float z = (static_cast<float>(cz) / static_cast<float>(rows) - 0.5f) * size.y;
            // The rim stays on the grid, so the terrain keeps its outline.
            if (cx > 0 && cx < columns && cz > 0 && cz < rows) {
                // The grid index names the corner, and a separate seed for x and z keeps the two
                // shifts independent. With a jitter of 0.25 and cells 2 wide, a corner moves by up
                // to 0.5 either way.
                auto index = static_cast<std::uint32_t>(cz * (columns + 1) + cx);
                x += jitter * cellX * (2.0f * HashUnit(0x3au, index) - 1.0f);
                z += jitter * cellZ * (2.0f * HashUnit(0x3bu, index) - 1.0f);
            }
            // The height is asked for after the shift, so a moved corner still lies on the
            // surface.
            corners.push_back({x, height(x, z), z});
        }
    return terrain(corners, columns, rows, palette);
}

MeshData MeshBuilder::terrain(const std::vector<Vec3>& corners, int columns, int rows,
                              const TerrainPalette& palette) {
    MeshData mesh;
    auto corner = [&](int cx, int cz) { return corners[static_cast<std::size_t>(cz * (columns + 1) + cx)]; };
    std::uint32_t face = 0;
    // The colour reads n.y before AddTriangleFacing can turn the face, so callers must pass
    // corners whose normal points up, as the four calls below do.
    auto add = [&](Vec3 a, Vec3 b, Vec3 c) {
        Vec3 n = Cross(b - a, c - a).Normalized();
        // With the default palette a normal y of 0.76 or more is all snow, 0.72 is half and half,
        // and 0.68 or less is all rock. The floor under blend avoids dividing by zero and leaves a
        // nearly hard edge.
        float rockness =
            Clamp01((palette.rockSlope + palette.blend * 0.5f - n.y) / std::max(palette.blend, 1e-4f));
        float shade = palette.variation * (2.0f * HashUnit(0x51u, face++) - 1.0f);
        mesh.AddTriangleFacing(a, b, c, Vec3::Up(),
                               Brighten(Mix(palette.snow, palette.rock, rockness), shade));
    };
    for (int cz = 0; cz < rows; ++cz)
        for (int cx = 0; cx < columns; ++cx) {
            Vec3 p00 = corner(cx, cz), p10 = corner(cx + 1, cz), p01 = corner(cx, cz + 1),
                 p11 = corner(cx + 1, cz + 1);
            // Alternate the diagonal so the facets do not all lean the same way.
            if ((cx + cz) % 2 == 0) {
                add(p00, p01, p10);
                add(p10, p01, p11);
            } else {
                add(p00, p01, p11);
                add(p00, p11, p10);
            }
        }
    return mesh;
}

}  // namespace yuki
