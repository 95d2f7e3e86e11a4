/*
 * Turns a world's UI into pixels that a test can measure. The draw list is flattened into quads,
 * which puts the needed glyphs into the atlas; the atlas pages are then uploaded as textures, and
 * the frame is rendered and read back. The upload has to follow the flattening, or new glyphs
 * would be missing from it.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "engine/font/Font.h"
#include "engine/render/Texture.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTextGlyphs.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace yuki::test {

// Draws a world's UI as the game does, texts through the glyph atlas with
// each atlas page a texture, on a 540 x 960 portrait window.
class UiPictureTest : public GlTest {
  protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    PixelImage DrawUi(const World& world) {
        // A handle is the page number plus one, which leaves 0 for quads without a texture: page 0
        // becomes handle 1 and is found again as pages[0].
        std::vector<UiDrawList::Quad> quads =
            UiTextGlyphs::Flatten(UiDrawList::Build(world, {kWidth, kHeight}), atlas,
                                  [](int page) { return TextureHandle(page + 1); });
        // Rebuilt on each call, since the atlas may have grown. The member keeps the textures
        // alive while the frame holds bare pointers to them.
        pages.clear();
        for (int i = 0; i < atlas.pageCount(); ++i) {
            const AtlasPage& page = atlas.Page(i);
            pages.push_back(
                Texture::Create(page.size, page.size, Texture::Format::Alpha8, page.pixels.data()));
        }
        RenderFrame frame;
        frame.width = kWidth;
        frame.height = kHeight;
        for (const UiDrawList::Quad& q : quads) {
            UiQuad quad;
            quad.rect = {q.rect.x, q.rect.y, q.rect.width, q.rect.height};
            quad.uv = {q.uv.x, q.uv.y, q.uv.width, q.uv.height};
            quad.color = q.color;
            quad.texture = q.texture ? pages[q.texture - 1].get() : nullptr;
            quad.clip = true;
            quad.clipRect = {q.clip.x, q.clip.y, q.clip.width, q.clip.height};
            frame.ui.push_back(quad);
        }
        renderer->Render(frame);
        return renderer->ReadPixels();
    }

    // Pixels of the rectangle (window pixels) that are clearly lighter than `than`.
    static int LightPixels(const PixelImage& image, int x0, int y0, int x1, int y1, float than) {
        // x1 and y1 are exclusive.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += Brightness(image.At(x, y)) > than;
        return n;
    }

    std::unique_ptr<Font> font = Font::OpenDefault();
    GlyphAtlas atlas{*font};
    std::vector<std::unique_ptr<Texture>> pages;
};

}  // namespace yuki::test
