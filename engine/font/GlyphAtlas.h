#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/font/Font.h"
#include "engine/font/TextRect.h"

namespace yuki {

// A glyph as placed in the atlas. Metrics are in pixels at the size it was rasterised at.
struct AtlasGlyph {
    float advance = 0;
    int bearingX = 0, bearingY = 0;  // as in GlyphImage
    int width = 0, height = 0;
    int page = -1;     // -1 for glyphs with nothing to draw (space)
    PixelRect pixels;  // where the bitmap sits on its page
    TextRect uv;       // the same in 0..1, v = 0 at the page's first row
};

// One square R8 bitmap, rows tightly packed (upload with an unpack alignment of 1, and a
// row length of `size` for sub-rectangles). `dirty` covers what changed since the renderer
// last took it; a new page starts all dirty so the first upload allocates the whole texture.
struct AtlasPage {
    int size = 0;
    std::vector<std::uint8_t> pixels;  // size * size, first row first
    PixelRect dirty;
};

// Glyphs rasterised on demand, per code point and pixel size, shelf-packed into pages.
// A full page is never resized: a new page starts instead, so a glyph's page and uv
// never change once handed out and quads laid out earlier stay valid.
class GlyphAtlas {
  public:
    static constexpr int kPadding = 1;  // empty pixels between glyphs against filtering bleed
    static constexpr int kMinPageSize = 16;
    static constexpr int kMaxPageSize = 4096;  // what every GL 3.3 / GLES 3 device takes

    explicit GlyphAtlas(Font& font, int pageSize = 1024);

    // The glyph, rasterising and packing it on first use. The reference stays valid
    // for the atlas's lifetime.
    const AtlasGlyph& Glyph(char32_t cp, int pixelSize);
    Font& sourceFont() { return _font; }

    int pageSize() const { return _pageSize; }
    int pageCount() const { return static_cast<int>(_pages.size()); }
    const AtlasPage& Page(int index) const { return _pages[index]; }
    // The page's changed region since the previous call (empty when nothing changed).
    PixelRect TakeDirty(int page);
    // Bumped whenever any page's pixels change or a page is added.
    std::uint64_t generation() const { return _generation; }
    std::size_t glyphCount() const { return _glyphs.size(); }

  private:
    struct Shelf {
        int y = 0, height = 0, nextX = 0;
    };

    AtlasGlyph place(const GlyphImage& image);
    bool reserve(int width, int height, int& outX, int& outY);
    void startPage();
    void blit(const GlyphImage& image, int x, int y);

    Font& _font;
    int _pageSize;
    std::vector<AtlasPage> _pages;
    std::vector<Shelf> _shelves;  // of the newest page; older pages are full
    int _shelfBottom = 0;
    std::unordered_map<std::uint64_t, AtlasGlyph> _glyphs;
    std::uint64_t _generation = 0;
};

}  // namespace yuki
