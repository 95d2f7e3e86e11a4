#include "engine/render/Mesh.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <utility>

namespace yuki {

Mesh::Mesh(const MeshData& data)
    : _count(static_cast<int>(data.vertices.size())), _bounds(data.ComputeBounds()) {
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.vertices.size() * sizeof(MeshVertex)),
                 data.vertices.data(), GL_STATIC_DRAW);
    constexpr GLsizei stride = sizeof(MeshVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(MeshVertex, color)));
    glBindVertexArray(0);
}

Mesh::~Mesh() { _Release(); }

Mesh::Mesh(Mesh&& other) noexcept
    : _vao(std::exchange(other._vao, 0)),
      _vbo(std::exchange(other._vbo, 0)),
      _count(std::exchange(other._count, 0)),
      _bounds(other._bounds) {}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
    if (this != &other) {
        _Release();
        _vao = std::exchange(other._vao, 0);
        _vbo = std::exchange(other._vbo, 0);
        _count = std::exchange(other._count, 0);
        _bounds = other._bounds;
    }
    return *this;
}

void Mesh::_Release() {
    if (_vbo) glDeleteBuffers(1, &_vbo);
    if (_vao) glDeleteVertexArrays(1, &_vao);
    _vao = _vbo = 0;
}

void Mesh::Draw() const {
    if (_count == 0) return;
    glBindVertexArray(_vao);
    glDrawArrays(GL_TRIANGLES, 0, _count);
}

}  // namespace yuki
