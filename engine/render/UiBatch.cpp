/*
 * Turns a list of UI quads into triangles and draws them in list order, with one draw call for
 * each run of neighbours that share a texture and a blend mode. Draw clips each quad on the CPU,
 * maps its corners to device coordinates and appends them to one vertex array. When the run
 * changes, and once at the end, flush uploads and draws what has gathered. flush relies on the
 * vertex array and buffer that Draw has bound.
 */
#include "engine/render/UiBatch.h"

#include <algorithm>
#include <cstddef>

#include "engine/render/Gl.h"
#include "engine/render/Shaders.h"

namespace yuki {

std::unique_ptr<UiBatch> UiBatch::Create() {
    auto textured = Shader::Create("ui", shaders::kUiVertex, shaders::kUiFragment);
    auto plain = Shader::Create("plain ui", shaders::kUiVertex, shaders::kUiPlainFragment);
    if (!textured || !plain) return nullptr;
    textured->Use();
    // A sampler setting is stored in the program, so once is enough; 0 matches GL_TEXTURE0, the
    // unit Draw makes active.
    textured->Set("uTexture", 0);
    std::unique_ptr<UiBatch> batch(new UiBatch(std::move(textured), std::move(plain)));
    glGenVertexArrays(1, &batch->_vao);
    glGenBuffers(1, &batch->_vbo);
    glBindVertexArray(batch->_vao);
    glBindBuffer(GL_ARRAY_BUFFER, batch->_vbo);
    constexpr GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    // The pointer calls record the buffer bound at this moment in the vertex array, so the buffer
    // must be bound first.
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);
    return batch;
}

UiBatch::~UiBatch() {
    glDeleteBuffers(1, &_vbo);
    glDeleteVertexArrays(1, &_vao);
}

bool UiBatch::Clip(const UiQuad& quad, UiRect& rect, UiRect& uv) {
    rect = quad.rect;
    uv = quad.uv;
    // Dropping empty and inverted rectangles here also keeps the divisions by width and height
    // below away from zero.
    if (rect.width <= 0 || rect.height <= 0) return false;
    if (!quad.clip) return true;
    float left = std::max(rect.x, quad.clipRect.x);
    float top = std::max(rect.y, quad.clipRect.y);
    float right = std::min(rect.x + rect.width, quad.clipRect.x + quad.clipRect.width);
    float bottom = std::min(rect.y + rect.height, quad.clipRect.y + quad.clipRect.height);
    if (right <= left || bottom <= top) return false;
    // The uv follows the cut in proportion, so a clipped glyph or image is not squeezed.
    float su = quad.uv.width / rect.width, sv = quad.uv.height / rect.height;
    // A quad at x 10, 20 wide, with uv 0 to 1 and a clip from 15 to 25, has su 0.05: its uv starts
    // at 5 * 0.05 = 0.25 and is 10 * 0.05 = 0.5 wide.
    uv = {quad.uv.x + (left - rect.x) * su, quad.uv.y + (top - rect.y) * sv, (right - left) * su,
          (bottom - top) * sv};
    rect = {left, top, right - left, bottom - top};
    return true;
}

void UiBatch::Draw(const std::vector<UiQuad>& quads, int outputWidth, int outputHeight, Vec2 uiSize) {
    if (quads.empty()) return;
    float unitsX = uiSize.x > 0 ? uiSize.x : static_cast<float>(outputWidth);
    float unitsY = uiSize.y > 0 ? uiSize.y : static_cast<float>(outputHeight);
    auto ndcX = [&](float x) { return x / unitsX * 2.0f - 1.0f; };
    // UI y grows downwards but device y upwards, hence the flip: of 600 units, 0 maps to 1, 300 to
    // 0 and 600 to -1.
    auto ndcY = [&](float y) { return 1.0f - y / unitsY * 2.0f; };
    _vertices.clear();
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Alpha takes GL_ONE as its source factor, so the framebuffer's alpha gathers coverage instead
    // of multiplying the source alpha by itself.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glBindVertexArray(_vao);
    glBindBuffer(GL_ARRAY_BUFFER, _vbo);
    // Plain quads take a shader that samples nothing, and opaque ones are written, not blended: a
    // software GL pays several times as much for a sampled and blended pixel, and the UI's panels and
    // slots cover much of the screen.
    Run run;
    std::size_t runStart = 0;
    for (const UiQuad& quad : quads) {
        UiRect r, uv;
        if (!Clip(quad, r, uv)) continue;
        Run next{quad.texture, quad.texture || quad.color.a < 1.0f};
        // Without pending vertices there is nothing to flush, so the default run is not compared
        // with the first visible quad.
        if (runStart < _vertices.size() && (next.texture != run.texture || next.blended != run.blended)) {
            flush(run, runStart);
            runStart = _vertices.size();
        }
        run = next;
        float x0 = ndcX(r.x), x1 = ndcX(r.x + r.width), y0 = ndcY(r.y), y1 = ndcY(r.y + r.height);
        float u0 = uv.x, u1 = uv.x + uv.width, v0 = uv.y, v1 = uv.y + uv.height;
        Vertex a{x0, y0, u0, v0, quad.color}, b{x1, y0, u1, v0, quad.color};
        Vertex c{x1, y1, u1, v1, quad.color}, d{x0, y1, u0, v1, quad.color};
        _vertices.insert(_vertices.end(), {a, b, c, a, c, d});
    }
    flush(run, runStart);
    glBindVertexArray(0);
    glDisable(GL_BLEND);
}

void UiBatch::flush(Run run, std::size_t first) {
    std::size_t count = _vertices.size() - first;
    if (count == 0) return;
    // Each run replaces the buffer's whole contents, which is why the draw below starts at vertex
    // 0 and not at `first`.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(count * sizeof(Vertex)), &_vertices[first],
                 GL_STREAM_DRAW);
    if (run.texture) {
        _textured->Use();
        glBindTexture(GL_TEXTURE_2D, run.texture->handle());
    } else {
        _plain->Use();
    }
    if (run.blended)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(count));
}

}  // namespace yuki
