/*
 * Draws falling snow as GL points whose random starting values sit in one static buffer, while the
 * vertex shader works out their motion from the time. Draw turns the settings into a flake count,
 * refills the buffer only when the seed changes, sets the uniforms and draws the first so many
 * points. It expects the scene's depth to be in place already, so that nearer surfaces hide
 * flakes.
 */
#include "engine/render/SnowField.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/Grade.h"
#include "engine/render/Shaders.h"

namespace yuki {

namespace {

// splitmix64: a stream of its own, so snow never disturbs the game's Random.
struct FlakeRandom {
    std::uint64_t state;
    // Keeps the top 24 bits, which a float holds exactly, so the result is at least 0 and stays
    // below 1; more bits could round up to 1.
    float Next() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        z ^= z >> 31;
        return static_cast<float>(z >> 40) / static_cast<float>(1ULL << 24);
    }
};

}  // namespace

std::unique_ptr<SnowField> SnowField::Create() {
    auto shader = Shader::Create("snow", shaders::kSnowVertex,
                                 std::string(shaders::kLift) + shaders::kVignette + shaders::kSnowFragment);
    if (!shader) return nullptr;
    std::unique_ptr<SnowField> snow(new SnowField(std::move(shader)));
    glGenVertexArrays(1, &snow->_vao);
    glGenBuffers(1, &snow->_vbo);
    // Stays at one pixel should the query write nothing.
    float range[2] = {1, 1};
    glGetFloatv(GL_ALIASED_POINT_SIZE_RANGE, range);
    snow->_maxPointSize = range[1];
    return snow;
}

SnowField::~SnowField() {
    glDeleteBuffers(1, &_vbo);
    glDeleteVertexArrays(1, &_vao);
}

int SnowField::FlakeCount(float spawnRate, float lifetime) {
    // Written as negations so that NaN also gives no flakes.
    if (!(spawnRate > 0) || !(lifetime > 0)) return 0;
    // Capped as a double, before the cast, since a huge product would not fit an int: 500 a second
    // for 10 seconds is 5000 flakes, 5000 for 20 seconds stops at 30000.
    double count = std::round(static_cast<double>(spawnRate) * static_cast<double>(lifetime));
    return static_cast<int>(std::min(count, static_cast<double>(kMaxFlakes)));
}

// Fills in the maximum whatever the current rate, so a changed rate only draws more or fewer of
// the same flakes. The order of the Next calls decides what a seed looks like.
void SnowField::fill(std::uint32_t seed) {
    FlakeRandom random{seed};
    std::vector<float> data;
    data.reserve(kMaxFlakes * 6);
    for (int i = 0; i < kMaxFlakes; ++i) {
        data.push_back(random.Next());
        data.push_back(random.Next());
        data.push_back(random.Next());
        // Sway phase, then a speed factor of 0.7 to 1.3 and a size factor of 0.6 to 1.4.
        data.push_back(random.Next() * 2.0f * kPi);
        data.push_back(0.7f + 0.6f * random.Next());
        data.push_back(0.6f + 0.8f * random.Next());
    }
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(float)), data.data(),
                 GL_STATIC_DRAW);
    // Must match kSnowVertex: four floats at location 0, two at location 1.
    constexpr GLsizei stride = 6 * sizeof(float);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(4 * sizeof(float)));
    glBindVertexArray(0);
    _seed = seed;
    _filled = true;
}

void SnowField::Draw(const SnowSettings& snow, const RenderCamera& camera, const Mat4& viewProjection,
                     Color light, const PostSettings& post, RenderSize viewport) {
    int count = snow.visible ? FlakeCount(snow.spawnRate, snow.lifetime) : 0;
    if (count == 0) return;
    if (!_filled || _seed != snow.seed) fill(snow.seed);
    float halfTan = std::tan(camera.fieldOfView * kDegToRad * 0.5f);
    _shader->Use();
    _shader->Set("uViewProjection", viewProjection);
    _shader->Set("uCameraPosition", camera.position);
    // The shader divides by the area, so no side may be zero.
    _shader->Set("uArea",
                 Vec3{std::max(snow.area.x, 0.1f), std::max(snow.area.y, 0.1f), std::max(snow.area.z, 0.1f)});
    _shader->Set("uWind", snow.wind);
    _shader->Set("uTime", snow.time);
    _shader->Set("uFallSpeed", snow.fallSpeed);
    // Twice flakeSize is the flake's width. At 60 degrees and 1080 pixels, a flakeSize of 0.02
    // gives about 37 pixels at one metre and 3.7 at ten.
    _shader->Set("uPixelsPerMetre", 2.0f * snow.flakeSize * 0.5f * static_cast<float>(viewport.height) /
                                        std::max(halfTan, 1e-3f));
    _shader->Set("uMaxPointSize", std::min(kMaxPointSize, _maxPointSize));
    _shader->Set("uColor",
                 Color{snow.color.r * light.r, snow.color.g * light.g, snow.color.b * light.b, snow.color.a});
    SetGrade(*_shader, post, viewport);
    // Flakes are tested against the scene's depth but write none, so their soft rims don't cut
    // holes into flakes behind them.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    // Alpha has its own factors so that an opaque target stays opaque: 0.5 over 1 gives 0.5 + 0.5
    // = 1.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    gl::ShaderPointSize(true);
    glBindVertexArray(_vao);
    glDrawArrays(GL_POINTS, 0, count);
    glBindVertexArray(0);
    // Leaves blending off and depth writes on, whatever they were before.
    gl::ShaderPointSize(false);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

}  // namespace yuki
