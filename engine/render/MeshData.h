#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Math.h"

namespace yuki {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
    Color color;
};

struct Bounds {
    Vec3 min;
    Vec3 max;
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 size() const { return max - min; }
};

// A flat-shaded triangle list on the CPU: three vertices per face, each carrying the face's normal.
// A face's front is the side its normal points to: Cross(b - a, c - a).
class MeshData {
  public:
    std::vector<MeshVertex> vertices;

    void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color);
    // Like AddTriangle, but turned so that its front faces `outward`.
    void AddTriangleFacing(Vec3 a, Vec3 b, Vec3 c, Vec3 outward, Color color);
    // Appends another mesh moved by `transform`, with its colours multiplied by `tint`.
    void Append(const MeshData& other, const Mat4& transform = Mat4::Identity(), Color tint = Color::White());
    // The faces cut into an across x across grid over the xz extent, each face going whole to the tile its
    // middle lies in; empty tiles are left out. A wide mesh in tiles lets the ones out of view be skipped.
    std::vector<MeshData> SplitIntoTiles(int across) const;
    std::size_t triangleCount() const { return vertices.size() / 3; }
    Bounds ComputeBounds() const;
};

}  // namespace yuki
