/*
 * Draws the same frame every time: a generated picture stretched over the whole window by a single
 * triangle. Create builds the shader, the texture and the vertex array once, and Draw then only
 * sets state and issues one draw call, so its cost stays steady from frame to frame. The
 * destructor gives the texture and the vertex array back, so the GL context must still be current
 * then.
 */
#include "app/window/FloorPass.h"

#include <vector>

#include "engine/render/Gl.h"
#include "engine/render/Shader.h"

namespace yuki {
namespace {

// The corners come from gl_VertexID alone, so no vertex buffer is needed. Vertex 1 gives corner
// (2,0) and position (3,-1); uv therefore runs from 0 to 1 across the visible part.
const char* kVertex = R"(
out vec2 uv;
void main() {
    // One triangle that covers the screen: (-1,-1), (3,-1), (-1,3).
    vec2 corner = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
    uv = corner;
    gl_Position = vec4(corner * 2.0 - 1.0, 0.0, 1.0);
})";

const char* kFragment = R"(
in vec2 uv;
out vec4 colour;
uniform sampler2D picture;
void main() {
    vec2 centred = uv - 0.5;
    float edge = smoothstep(0.8, 0.2, dot(centred, centred) * 2.0);
    colour = vec4(texture(picture, uv).rgb * mix(0.6, 1.0, edge), 1.0);
})";

// A picture with detail in it, so that sampling it costs what sampling a real frame costs.
unsigned Picture(int width, int height) {
    std::vector<unsigned char> texels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            unsigned char* t = &texels[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                                        static_cast<std::size_t>(x)) *
                                       4];
            t[0] = static_cast<unsigned char>(x * 255 / width);
            t[1] = static_cast<unsigned char>(y * 255 / height);
            // Squares of 16 texels alternate between 40 and 240.
            t[2] = static_cast<unsigned char>(((x / 16 + y / 16) % 2) * 200 + 40);
            t[3] = 255;
        }
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels.data());
    // The default minifying filter expects mipmaps; with only level 0 loaded, the texture would be
    // incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glBindTexture(GL_TEXTURE_2D, 0);
    return texture;
}

}  // namespace

std::unique_ptr<FloorPass> FloorPass::Create(int width, int height) {
    auto shader = Shader::Create("floor", kVertex, kFragment);
    // Checked before any texture or vertex array is made, so a failed build leaves none behind.
    if (!shader) return nullptr;
    std::unique_ptr<FloorPass> pass(new FloorPass());
    pass->_shader = std::move(shader);
    pass->_width = width;
    pass->_height = height;
    pass->_texture = Picture(width, height);
    // Holds no attributes, but a core profile draws nothing without a bound vertex array.
    glGenVertexArrays(1, &pass->_vertexArray);
    return pass;
}

FloorPass::~FloorPass() {
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteTextures(1, &_texture);
}

void FloorPass::Draw() const {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, _width, _height);
    // Depth test and blending stay off after the call; whoever draws next must set what it needs.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glClearColor(0.1f, 0.2f, 0.3f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    _shader->Use();
    _shader->Set("picture", 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, _texture);
    glBindVertexArray(_vertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

}  // namespace yuki
