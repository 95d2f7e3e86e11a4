#include "engine/render/MeshData.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace yuki {

namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

float Determinant3(const Mat4& m) {
    return m.At(0, 0) * (m.At(1, 1) * m.At(2, 2) - m.At(1, 2) * m.At(2, 1)) -
           m.At(0, 1) * (m.At(1, 0) * m.At(2, 2) - m.At(1, 2) * m.At(2, 0)) +
           m.At(0, 2) * (m.At(1, 0) * m.At(2, 1) - m.At(1, 1) * m.At(2, 0));
}

}  // namespace

void MeshData::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
    Vec3 n = Cross(b - a, c - a).Normalized();
    vertices.push_back({a, n, color});
    vertices.push_back({b, n, color});
    vertices.push_back({c, n, color});
}

void MeshData::AddTriangleFacing(Vec3 a, Vec3 b, Vec3 c, Vec3 outward, Color color) {
    if (Dot(Cross(b - a, c - a), outward) < 0) std::swap(b, c);
    AddTriangle(a, b, c, color);
}

void MeshData::Append(const MeshData& other, const Mat4& transform, Color tint) {
    // Normals are face normals, so they are rebuilt from the moved corners; a mirroring transform
    // swaps two corners to keep each front on the outside.
    bool mirrored = Determinant3(transform) < 0;
    // Room grows by doubling: a scene appends each of its props to one ground mesh, and growing to the exact
    // size every time copied the whole ground once per prop.
    std::size_t needed = vertices.size() + other.vertices.size();
    if (vertices.capacity() < needed) vertices.reserve(std::max(needed, 2 * vertices.capacity()));
    for (std::size_t i = 0; i + 2 < other.vertices.size(); i += 3) {
        const MeshVertex* in[3] = {&other.vertices[i], &other.vertices[i + 1], &other.vertices[i + 2]};
        if (mirrored) std::swap(in[1], in[2]);
        AddTriangle(transform.TransformPoint(in[0]->position), transform.TransformPoint(in[1]->position),
                    transform.TransformPoint(in[2]->position), Color::White());
        for (int k = 0; k < 3; ++k) vertices[vertices.size() - 3 + k].color = Multiply(in[k]->color, tint);
    }
}

std::vector<MeshData> MeshData::SplitIntoTiles(int across) const {
    across = std::max(across, 1);
    Bounds b = ComputeBounds();
    Vec3 size = b.size();
    auto cell = [&](float value, float low, float extent) {
        int i = extent > 0 ? static_cast<int>((value - low) / extent * static_cast<float>(across)) : 0;
        return std::clamp(i, 0, across - 1);
    };
    std::vector<MeshData> tiles(static_cast<std::size_t>(across * across));
    for (std::size_t i = 0; i + 2 < vertices.size(); i += 3) {
        Vec3 middle = (vertices[i].position + vertices[i + 1].position + vertices[i + 2].position) / 3.0f;
        auto& tile = tiles[static_cast<std::size_t>(cell(middle.z, b.min.z, size.z) * across +
                                                    cell(middle.x, b.min.x, size.x))];
        tile.vertices.insert(tile.vertices.end(), vertices.begin() + static_cast<std::ptrdiff_t>(i),
                             vertices.begin() + static_cast<std::ptrdiff_t>(i + 3));
    }
    tiles.erase(
        std::remove_if(tiles.begin(), tiles.end(), [](const MeshData& t) { return t.vertices.empty(); }),
        tiles.end());
    // Tiles are kept for the whole run; the slack their growth left is given back.
    for (MeshData& tile : tiles) tile.vertices.shrink_to_fit();
    return tiles;
}

Bounds MeshData::ComputeBounds() const {
    if (vertices.empty()) return {};
    constexpr float inf = std::numeric_limits<float>::infinity();
    Bounds b{{inf, inf, inf}, {-inf, -inf, -inf}};
    for (const MeshVertex& v : vertices) {
        b.min = {std::min(b.min.x, v.position.x), std::min(b.min.y, v.position.y),
                 std::min(b.min.z, v.position.z)};
        b.max = {std::max(b.max.x, v.position.x), std::max(b.max.y, v.position.y),
                 std::max(b.max.z, v.position.z)};
    }
    return b;
}

}  // namespace yuki
