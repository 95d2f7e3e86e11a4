#pragma once

#include "engine/render/MeshData.h"

namespace yuki {

// A mesh uploaded to the GPU. Making, drawing and dropping one needs the GL context current.
class Mesh {
  public:
    explicit Mesh(const MeshData& data);
    ~Mesh();
    Mesh(Mesh&& other) noexcept;
    Mesh& operator=(Mesh&& other) noexcept;
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    void Draw() const;
    int vertexCount() const { return _count; }
    const Bounds& localBounds() const { return _bounds; }

  private:
    void release();

    unsigned _vao = 0, _vbo = 0;
    int _count = 0;
    Bounds _bounds;
};

}  // namespace yuki
