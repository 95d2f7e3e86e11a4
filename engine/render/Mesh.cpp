/*
 * Packs mesh vertices into a smaller GPU format, uploads them once and draws them as unindexed
 * triangles. The constructor fills a static buffer and records its layout in a vertex array, after
 * which Draw needs only that array and the count. A Mesh owns both GL names, and moving it leaves
 * zeros in the source. A current GL context is needed whenever the names are made, drawn with or
 * freed.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/render/Gl.h"

namespace yuki {

namespace {

// What the GPU keeps of a vertex: half of MeshVertex. A software GL holds every buffer in main memory
// and fetches every vertex of every frame, so the scenery's size counts twice.
struct PackedVertex {
    Vec3 position;
    std::uint32_t normal;   // x, y, z as signed 10-bit fractions
    std::uint8_t color[4];  // 0..255 for 0..1
};
// 12 bytes of position and 4 each of normal and colour; padding would break this size.
static_assert(sizeof(PackedVertex) == 20);

// Gives a two's-complement field: 1 becomes 511, and -1 becomes -511, which the mask cuts to 513.
// Without the mask the sign bits would spill over the neighbouring fields in Pack.
std::uint32_t SignedTenBits(float value) {
    auto steps = static_cast<std::int32_t>(std::lround(std::clamp(value, -1.0f, 1.0f) * 511.0f));
    return static_cast<std::uint32_t>(steps) & 0x3FFu;
}

std::uint8_t UnsignedByte(float value) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

std::vector<PackedVertex> Pack(const std::vector<MeshVertex>& vertices) {
    std::vector<PackedVertex> packed;
    packed.reserve(vertices.size());
    for (const MeshVertex& v : vertices) {
        PackedVertex p{
            v.position,
            SignedTenBits(v.normal.x) | SignedTenBits(v.normal.y) << 10 | SignedTenBits(v.normal.z) << 20,
            {UnsignedByte(v.color.r), UnsignedByte(v.color.g), UnsignedByte(v.color.b),
             UnsignedByte(v.color.a)}};
        packed.push_back(p);
    }
    return packed;
}

}  // namespace

Mesh::Mesh(const MeshData& data)
    : _count(static_cast<int>(data.vertices.size())), _bounds(data.ComputeBounds()) {
    std::vector<PackedVertex> packed = Pack(data.vertices);
    glGenVertexArrays(1, &_vao);
    glGenBuffers(1, &_vbo);
    // The vertex array must be bound first, since it records the attribute calls below together
    // with the buffer bound at that time.
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(packed.size() * sizeof(PackedVertex)),
                 packed.data(), GL_STATIC_DRAW);
    constexpr GLsizei stride = sizeof(PackedVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, position)));
    glEnableVertexAttribArray(1);
    // This packed type must be read as four components; x sits in the lowest ten bits, and the top
    // two, the fourth component, stay 0.
    glVertexAttribPointer(1, 4, GL_INT_2_10_10_10_REV, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride,
                          reinterpret_cast<void*>(offsetof(PackedVertex, color)));
    glBindVertexArray(0);
}

Mesh::~Mesh() { release(); }

// The emptied source has count 0, so its Draw returns early and its destructor deletes nothing.
Mesh::Mesh(Mesh&& other) noexcept
    : _vao(std::exchange(other._vao, 0)),
      _vbo(std::exchange(other._vbo, 0)),
      _count(std::exchange(other._count, 0)),
      _bounds(other._bounds) {}

Mesh& Mesh::operator=(Mesh&& other) noexcept {
    if (this != &other) {
        release();
        _vao = std::exchange(other._vao, 0);
        _vbo = std::exchange(other._vbo, 0);
        _count = std::exchange(other._count, 0);
        _bounds = other._bounds;
    }
    return *this;
}

void Mesh::release() {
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
