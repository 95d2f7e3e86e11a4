// Lays out sample game text, then writes atlas page 0 and a composited preview to PNG
// so the glyphs can be checked by eye: yuki_font_dump <atlas.png> <preview.png>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/content/AssetFolder.h"
#include "engine/font/TextLayout.h"
#include "engine/render/PixelImage.h"

namespace {

// Grey levels as a white-on-black PNG, through the engine's own writer.
bool WriteGray(const char* path, int width, int height, const std::vector<std::uint8_t>& pixels) {
    yuki::PixelImage image;
    image.width = width;
    image.height = height;
    image.rgba.reserve(pixels.size() * 4);
    // The level goes into red, green and blue alike with full alpha. The caller must pass width *
    // height levels, in rows from the first.
    for (std::uint8_t level : pixels) image.rgba.insert(image.rgba.end(), {level, level, level, 255});
    return yuki::WritePng(path, image);
}

// Copies each quad's atlas texels to the canvas (quads are on whole pixels at scale 1).
void Composite(const yuki::GlyphAtlas& atlas, const yuki::TextLayout& layout, int width,
               std::vector<std::uint8_t>& canvas) {
    for (const auto& q : layout.quads) {
        const yuki::AtlasPage& page = atlas.Page(q.page);
        // The quad's uv is a fraction of the page: 0.25 on a page of 512 texels is texel 128.
        // Screen size serves as the size in texels too, which holds only while glyphs are drawn
        // one to one.
        int sx = static_cast<int>(q.uv.x * page.size), sy = static_cast<int>(q.uv.y * page.size);
        int w = static_cast<int>(q.screen.width), h = static_cast<int>(q.screen.height);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                int cx = static_cast<int>(q.screen.x) + x, cy = static_cast<int>(q.screen.y) + y;
                // The canvas height is not passed in, so the lower bound comes from the buffer's
                // size: at 1080 x 1200, row 1200 would start at index 1296000, just past the end,
                // and is skipped. The test on cx keeps a glyph from wrapping into the next row.
                if (cx < 0 || cy < 0 || cx >= width || cy * width + cx >= static_cast<int>(canvas.size()))
                    continue;
                auto& dst = canvas[static_cast<std::size_t>(cy) * width + cx];
                // Taking the brighter value lets quads overlap: the empty texels around one glyph
                // do not wipe out its neighbour.
                dst = std::max(dst, page.pixels[static_cast<std::size_t>(sy + y) * page.size + sx + x]);
            }
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <atlas.png> <preview.png>\n", argv[0]);
        return 2;
    }
    auto font = yuki::Font::OpenDefault(yuki::AssetFolder::Current().fonts());
    if (!font) return 1;
    yuki::GlyphAtlas atlas(*font, 512);
    const int width = 1080, height = 1200;
    std::vector<std::uint8_t> canvas(static_cast<std::size_t>(width) * height, 0);
    struct Sample {
        const char* text;
        yuki::TextRect box;
        yuki::TextStyle style;
    };
    // The boxes lie one below the other and all end inside the 1080 x 1200 canvas, the lowest at
    // 1010 + 90 = 1100. Keep it so when adding a sample, as the dotted line under each box is
    // drawn without a bounds check.
    const Sample samples[] = {
        {"●★■♯♮♭♪♫♬ −5℃ ≤ ⁵ \xEF\xBF\xBD", {20, 20, 1040, 80}, {.fontSize = 56}},
        {"ひらがな カタカナ 漢字、。「」『』ー！？ ０１２３４５６７８９",
         {20, 110, 1040, 160},
         {.fontSize = 48}},
        {"吹雪の中、山小屋の扉は固く閉ざされていた。「誰かいませんか？」声は雪に吸い込まれていく……。"
         "ポケットにはマッチが３本と、古い地図がひとつ。The map says: North Ridge.",
         {20, 290, 1040, 400},
         {.fontSize = 44, .lineSpacing = 1.2f}},
        {"小さな文字 12px の表示確認", {20, 720, 1040, 40}, {.fontSize = 12}},
        {"中央揃え\n二行目です",
         {20, 780, 1040, 200},
         {.fontSize = 40,
          .horizontal = yuki::HorizontalAlign::Center,
          .vertical = yuki::VerticalAlign::Middle}},
        {"はい、この長いボタンの文字は縮みます",
         {290, 1010, 500, 90},
         {.fontSize = 60,
          .horizontal = yuki::HorizontalAlign::Center,
          .vertical = yuki::VerticalAlign::Middle,
          .bestFit = true}},
    };
    for (const auto& s : samples) {
        // One atlas serves all samples, so its pages gather the glyphs of every size used here;
        // that is why page 0 is fetched only after this loop.
        auto layout = yuki::LayoutText(atlas, s.text, s.box, s.style);
        std::printf("%d lines, size %.0f, %.0fx%.0f%s\n", layout.lineCount, layout.fontSize, layout.width,
                    layout.height, layout.fits ? "" : " (overflows)");
        Composite(atlas, layout, width, canvas);
        // Marks the box's lower edge with a grey dot every 4 pixels, so that text running out of
        // its box shows in the preview.
        for (int x = static_cast<int>(s.box.x); x < static_cast<int>(s.box.x + s.box.width); x += 4) {
            canvas[static_cast<std::size_t>(s.box.y + s.box.height) * width + x] = 90;
        }
    }
    std::printf("%d page(s), %zu glyphs\n", atlas.pageCount(), atlas.glyphCount());
    const auto& page = atlas.Page(0);
    // The preview is written only if the atlas image was; either failure gives exit code 1.
    return WriteGray(argv[1], page.size, page.size, page.pixels) && WriteGray(argv[2], width, height, canvas)
               ? 0
               : 1;
}
