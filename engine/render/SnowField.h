#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/RenderScale.h"
#include "engine/render/Shader.h"

namespace yuki {

// Snow flakes, one point each: a point costs a software GL a fraction of a quad, so the top rate stays
// cheap. Every flake's start and pace come from the seed and its motion from the time, so there is no
// state to step and the same inputs always draw the same flakes.
class SnowField {
  public:
    static constexpr int kMaxFlakes = 30000;

    // Needs a current GL context; nothing when the shader does not build.
    static std::unique_ptr<SnowField> Create();
    ~SnowField();
    SnowField(const SnowField&) = delete;
    SnowField& operator=(const SnowField&) = delete;

    // Flakes alive at once for an emitter that spawns `spawnRate` a second, each living `lifetime`.
    static int FlakeCount(float spawnRate, float lifetime);
    // Largest flake on screen, pixels: the ones that brush past the lens.
    static constexpr float kMaxPointSize = 10.0f;

    // Draws into the bound framebuffer, of `viewport` pixels, with depth testing; `light` tints the flakes,
    // graded by `post` as the rest of the scene.
    void Draw(const SnowSettings& snow, const RenderCamera& camera, const Mat4& viewProjection, Color light,
              const PostSettings& post, RenderSize viewport);

  private:
    explicit SnowField(std::unique_ptr<Shader> shader) : _shader(std::move(shader)) {}
    void fill(std::uint32_t seed);

    std::unique_ptr<Shader> _shader;
    unsigned _vao = 0, _vbo = 0;
    std::uint32_t _seed = 0;
    bool _filled = false;
    float _maxPointSize = 1;
};

}  // namespace yuki
