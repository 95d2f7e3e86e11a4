/*
 * Checks how glyphs are placed on the atlas's pages: one entry for each code point and size, no
 * overlaps, no moves once placed, and a dirty rectangle that tells what to upload. Stored pixels
 * are compared with a fresh rasterisation from the same font. All but the first test use small
 * pages, so that a few hundred glyphs at most are needed to fill several.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/AssetFolder.h"
#include "engine/core/Log.h"
#include "engine/font/GlyphAtlas.h"

namespace yuki {
namespace {

constexpr int kSize = 24;
// About 5 x 5 glyphs of 24 pixels fit on such a page, so the 200 placed below need far more than
// one.
constexpr int kSmallPage = 128;

class GlyphAtlasTest : public ::testing::Test {
  protected:
    // The atlas is built on a reference to this font. Each test's atlas is a local of its body and
    // so is gone before the fixture frees the font.
    void SetUp() override {
        font = Font::OpenDefault(AssetFolder::Current().fonts());
        ASSERT_NE(font, nullptr);
    }
    // The page's pixels under `g` equal a fresh rasterisation of the same glyph.
    static bool PageHolds(const GlyphAtlas& atlas, const AtlasGlyph& g, const GlyphImage& image) {
        const AtlasPage& page = atlas.Page(g.page);
        // The two buffers have different row lengths: page.size on the page, image.width in the
        // image. For a glyph at (2, 3) on a 128-pixel page, its row 1 starts at (3 + 1) * 128 + 2
        // = 514.
        for (int y = 0; y < g.height; ++y)
            for (int x = 0; x < g.width; ++x)
                if (page.pixels[(g.pixels.y + y) * page.size + g.pixels.x + x] !=
                    image.pixels[y * image.width + x])
                    return false;
        return true;
    }
    std::unique_ptr<Font> font;
};

bool Overlap(const PixelRect& a, const PixelRect& b) {
    // Edges are half-open, so rectangles that only touch do not overlap: one from 0 to 10 and one
    // from 10 to 20 are apart.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_F(GlyphAtlasTest, GlyphIsRasterisedOnceAndKeyedBySize) {
    GlyphAtlas atlas(*font);
    const AtlasGlyph& a = atlas.Glyph(U'雪', kSize);
    std::uint64_t generation = atlas.generation();
    // Equal addresses show that the same entry came back. The reference is read again after
    // another glyph is added, so entries must stay put.
    EXPECT_EQ(&atlas.Glyph(U'雪', kSize), &a);
    EXPECT_EQ(atlas.generation(), generation);
    const AtlasGlyph& big = atlas.Glyph(U'雪', kSize * 2);
    EXPECT_NE(&big, &a);
    EXPECT_GT(big.width, a.width);
    EXPECT_GT(atlas.generation(), generation);
}

TEST_F(GlyphAtlasTest, ManyGlyphsOpenNewPagesWithoutMovingEarlierOnes) {
    GlyphAtlas atlas(*font, kSmallPage);
    // A copy, not a reference, so that the comparison below is with the placement as it was before
    // the other glyphs came.
    const AtlasGlyph first = atlas.Glyph(U'あ', kSize);
    std::vector<std::pair<char32_t, AtlasGlyph>> placed;
    for (char32_t c = U'一'; c < U'一' + 200; ++c) placed.emplace_back(c, atlas.Glyph(c, kSize));
    ASSERT_GT(atlas.pageCount(), 3);

    const AtlasGlyph& again = atlas.Glyph(U'あ', kSize);
    EXPECT_EQ(again.page, first.page);
    EXPECT_EQ(again.uv, first.uv);
    EXPECT_TRUE(PageHolds(atlas, again, font->Rasterise(U'あ', kSize)));
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const AtlasGlyph& g = placed[i].second;
        // A page of -1 means the glyph is on none, and PageHolds must not be asked for it.
        ASSERT_GE(g.page, 0);
        EXPECT_TRUE(PageHolds(atlas, g, font->Rasterise(placed[i].first, kSize))) << i;
        EXPECT_GE(g.pixels.x, GlyphAtlas::kPadding);
        EXPECT_GE(g.pixels.y, GlyphAtlas::kPadding);
        EXPECT_LE(g.pixels.x + g.width + GlyphAtlas::kPadding, kSmallPage);
        EXPECT_LE(g.pixels.y + g.height + GlyphAtlas::kPadding, kSmallPage);
        // Texture coordinates are fractions of the page: a glyph at pixel 32 of 128 has 0.25.
        EXPECT_FLOAT_EQ(g.uv.x * kSmallPage, static_cast<float>(g.pixels.x));
        EXPECT_FLOAT_EQ(g.uv.height * kSmallPage, static_cast<float>(g.height));
        for (std::size_t j = 0; j < i; ++j) {
            const AtlasGlyph& h = placed[j].second;
            // The same rectangle may be used on two pages; only glyphs on one page must keep
            // apart.
            EXPECT_FALSE(h.page == g.page && Overlap(g.pixels, h.pixels)) << i << " overlaps " << j;
        }
    }
}

TEST_F(GlyphAtlasTest, DirtyRegionCoversWhatChangedSinceLastTaken) {
    GlyphAtlas atlas(*font, kSmallPage);
    const AtlasGlyph& a = atlas.Glyph(U'山', kSize);
    EXPECT_EQ(atlas.TakeDirty(0), (PixelRect{0, 0, kSmallPage, kSmallPage})) << "a new page uploads whole";
    // Taking the region also clears it, so a second call without new glyphs has nothing to upload.
    EXPECT_TRUE(atlas.TakeDirty(0).empty());

    std::uint64_t generation = atlas.generation();
    const AtlasGlyph& b = atlas.Glyph(U'川', kSize);
    const AtlasGlyph& c = atlas.Glyph(U'谷', kSize);
    ASSERT_EQ(b.page, 0);
    ASSERT_EQ(c.page, 0);
    // The region is a single box around both new glyphs, including whatever lies between them.
    PixelRect expected = b.pixels;
    expected.Include(c.pixels);
    EXPECT_EQ(atlas.TakeDirty(0), expected);
    EXPECT_FALSE(Overlap(a.pixels, expected)) << "a glyph already taken is not uploaded again";
    EXPECT_TRUE(atlas.TakeDirty(0).empty());
    EXPECT_GT(atlas.generation(), generation);
}

TEST_F(GlyphAtlasTest, BlankAndOversizedGlyphsTakeNoSpace) {
    GlyphAtlas atlas(*font, kSmallPage);
    const AtlasGlyph& space = atlas.Glyph(U' ', kSize);
    EXPECT_EQ(space.page, -1);
    EXPECT_GT(space.advance, 0);
    Log::Clear();
    const AtlasGlyph& huge = atlas.Glyph(U'雪', 400);
    // At 400 pixels the glyph cannot fit a 128-pixel page. It gets no place but keeps its advance,
    // so text after it still moves on.
    EXPECT_EQ(huge.page, -1);
    EXPECT_GT(huge.advance, 0);
    EXPECT_EQ(Log::Lines().size(), 1u);
    // Pages are opened only when a glyph needs room, and neither of these did.
    EXPECT_EQ(atlas.pageCount(), 0);
}

}  // namespace
}  // namespace yuki
