#pragma once

#include <memory>
#include <vector>

#include "engine/render/RenderFrame.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace yuki {

// Draws the UI layer: quads in order, blended where they are see-through, with runs that share a texture
// and a way of blending drawn together.
class UiBatch {
  public:
    // Needs a current GL context; nothing when the shader does not build.
    static std::unique_ptr<UiBatch> Create();
    ~UiBatch();
    UiBatch(const UiBatch&) = delete;
    UiBatch& operator=(const UiBatch&) = delete;

    // Into the bound framebuffer of the given pixel size; `uiSize` UI units span it (zero: pixels).
    void Draw(const std::vector<UiQuad>& quads, int outputWidth, int outputHeight, Vec2 uiSize);

    // The part of `quad` inside its clip rectangle, with its uv cut to match; false when nothing is left.
    static bool Clip(const UiQuad& quad, UiRect& rect, UiRect& uv);

  private:
    struct Vertex {
        float x, y, u, v;
        Color color;
    };
    UiBatch(std::unique_ptr<Shader> textured, std::unique_ptr<Shader> plain)
        : _textured(std::move(textured)), _plain(std::move(plain)) {}
    // Quads drawn together: one texture, all blended or all written as they are.
    struct Run {
        const Texture* texture = nullptr;  // none for plain quads
        bool blended = true;
    };
    void flush(Run run, std::size_t first);

    std::unique_ptr<Shader> _textured, _plain;
    unsigned _vao = 0, _vbo = 0;
    std::vector<Vertex> _vertices;
};

}  // namespace yuki
