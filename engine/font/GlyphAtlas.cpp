/*
 * Packs glyph images into square pages and remembers where each one went. On a cache miss, Glyph
 * passes the font's image to place, which gets a position from reserve and copies the pixels with
 * blit. The shelves describe the newest page alone, so packing and copying both work on the last
 * page. Changes collect in a page's dirty rectangle until TakeDirty hands it over and resets it.
 */
#include "engine/font/GlyphAtlas.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Log.h"

namespace yuki {
namespace {

// A glyph may take a shelf up to this much taller than itself before a new shelf is opened.
constexpr float kShelfSlack = 1.3f;

}  // namespace

GlyphAtlas::GlyphAtlas(Font& font, int pageSize)
    : _font(font), _pageSize(std::clamp(pageSize, kMinPageSize, kMaxPageSize)) {}

const AtlasGlyph& GlyphAtlas::Glyph(char32_t cp, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, Font::kMaxPixelSize);
    std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | cp;
    if (auto it = _glyphs.find(key); it != _glyphs.end()) return it->second;
    // unordered_map keeps its elements in place when it rehashes, so references returned earlier
    // survive this insertion.
    return _glyphs.emplace(key, place(_font.Rasterise(cp, pixelSize))).first->second;
}

AtlasGlyph GlyphAtlas::place(const GlyphImage& image) {
    AtlasGlyph g;
    g.advance = image.advance;
    g.bearingX = image.bearingX;
    g.bearingY = image.bearingY;
    if (image.width == 0 || image.height == 0) return g;
    int x = 0, y = 0;
    // A glyph that does not fit is returned with page -1 and its advance, and Glyph caches that,
    // so the error is logged once per code point and size.
    if (!reserve(image.width, image.height, x, y)) {
        Log::Error("GlyphAtlas: glyph of " + std::to_string(image.width) + "x" +
                   std::to_string(image.height) + " does not fit a page of " + std::to_string(_pageSize));
        return g;
    }
    blit(image, x, y);
    g.width = image.width;
    g.height = image.height;
    g.page = pageCount() - 1;
    g.pixels = {x, y, image.width, image.height};
    float s = 1.0f / static_cast<float>(_pageSize);
    g.uv = {static_cast<float>(x) * s, static_cast<float>(y) * s, static_cast<float>(image.width) * s,
            static_cast<float>(image.height) * s};
    return g;
}

bool GlyphAtlas::reserve(int width, int height, int& outX, int& outY) {
    // Each cell carries its padding on the right and bottom; the page's own left and top padding
    // is added in the check below. On a 16-pixel page the largest glyph side is therefore 14.
    int w = width + kPadding, h = height + kPadding;
    if (w + kPadding > _pageSize || h + kPadding > _pageSize) return false;
    // The second attempt meets an empty page, where the size check above ensures that the glyph
    // fits.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (_pages.empty()) startPage();
        for (auto& shelf : _shelves) {
            // The slack limits wasted height: a cell 20 high may use a shelf of 24 but not one of
            // 30.
            bool tallEnough =
                shelf.height >= h && static_cast<float>(shelf.height) <= static_cast<float>(h) * kShelfSlack;
            if (tallEnough && shelf.nextX + w <= _pageSize) {
                outX = shelf.nextX;
                outY = shelf.y;
                shelf.nextX += w;
                return true;
            }
        }
        if (_shelfBottom + h <= _pageSize) {
            _shelves.push_back({_shelfBottom, h, kPadding + w});
            outX = kPadding;
            outY = _shelfBottom;
            _shelfBottom += h;
            return true;
        }
        startPage();
    }
    return false;
}

void GlyphAtlas::startPage() {
    AtlasPage page;
    page.size = _pageSize;
    page.pixels.assign(static_cast<std::size_t>(_pageSize) * _pageSize, 0);
    page.dirty = {0, 0, _pageSize, _pageSize};
    _pages.push_back(std::move(page));
    // Dropping the shelves closes the previous page, including any room left on it.
    _shelves.clear();
    _shelfBottom = kPadding;
    ++_generation;
}

void GlyphAtlas::blit(const GlyphImage& image, int x, int y) {
    AtlasPage& page = _pages.back();
    for (int row = 0; row < image.height; ++row) {
        std::memcpy(&page.pixels[static_cast<std::size_t>(y + row) * _pageSize + x],
                    &image.pixels[static_cast<std::size_t>(row) * image.width],
                    static_cast<std::size_t>(image.width));
    }
    page.dirty.Include({x, y, image.width, image.height});
    ++_generation;
}

PixelRect GlyphAtlas::TakeDirty(int page) {
    PixelRect r = _pages[page].dirty;
    _pages[page].dirty = {};
    return r;
}

}  // namespace yuki
