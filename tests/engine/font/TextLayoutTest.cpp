/*
 * Lays text out with the default font and checks the resulting quads, sizes and flags. The fixture
 * opens the font and builds a glyph atlas from it before each test, and the tests then go through
 * its Layout helper to LayoutText. Because the font is fixed-pitch, expected positions can be
 * worked out by hand from kSize. Later tests turn to best fit, pixel scaling and malformed input,
 * where they check rules that must hold rather than exact places.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

#include "engine/content/AssetFolder.h"
#include "engine/font/TextLayout.h"

namespace yuki {
namespace {

// IPA Gothic is fixed-pitch: full-width characters advance one em, half-width half.
constexpr float kSize = 40;

// The atlas is built from *font, so font is declared first and destroyed last.
class TextLayoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        font = Font::OpenDefault(AssetFolder::Current().fonts());
        // A fatal check, because the next line dereferences font.
        ASSERT_NE(font, nullptr);
        atlas = std::make_unique<GlyphAtlas>(*font);
    }
    TextLayout Layout(std::string_view text, TextRect box, TextStyle style = {}) {
        // A style left at the default size is laid out at kSize. A test therefore cannot ask for
        // the default size itself through this helper.
        if (style.fontSize == TextStyle{}.fontSize) style.fontSize = kSize;
        return LayoutText(*atlas, text, box, style);
    }
    float LineHeight(float size) { return font->Metrics(static_cast<int>(size)).lineHeight; }
    std::unique_ptr<Font> font;
    std::unique_ptr<GlyphAtlas> atlas;
};

TEST_F(TextLayoutTest, MeasuresAndNumbersEveryDrawnCharacter) {
    TextLayout t = Layout("雪雪 雪", {0, 0, 1000, 500});
    EXPECT_EQ(t.charCount, 4);
    EXPECT_EQ(t.lineCount, 1);
    // Three full-width characters and a half-width space: 3 * 40 + 20 = 140.
    EXPECT_FLOAT_EQ(t.width, 3 * kSize + kSize / 2);
    EXPECT_FLOAT_EQ(t.height, LineHeight(kSize));
    ASSERT_EQ(t.quads.size(), 3u);
    // The space takes index 2 but has no quad, so the third quad belongs to character 3. It starts
    // two and a half ems, or 100, after the first.
    EXPECT_EQ(t.quads[2].charIndex, 3);
    EXPECT_FLOAT_EQ(t.quads[2].screen.x - t.quads[0].screen.x, 2.5f * kSize);
    EXPECT_TRUE(t.fits);
}

struct AlignCase {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    float dx, dy;  // expected shift from top-left alignment, as fractions of the free space
};

TEST_F(TextLayoutTest, AlignmentShiftsByTheFreeSpace) {
    const TextRect box{100, 50, 1000, 500};
    TextLayout topLeft = Layout("あいう", box);
    ASSERT_EQ(topLeft.quads.size(), 3u);
    const AtlasGlyph& a = atlas->Glyph(U'あ', static_cast<int>(kSize));
    EXPECT_FLOAT_EQ(topLeft.quads[0].screen.x, box.x + static_cast<float>(a.bearingX));
    // The baseline lies one ascender below the top of the box, and bearingY is how far the glyph's
    // top rises above that baseline.
    EXPECT_FLOAT_EQ(topLeft.quads[0].screen.y,
                    box.y + font->Metrics(static_cast<int>(kSize)).ascender - static_cast<float>(a.bearingY));
    // Three characters are 120 wide in a box of 1000, which leaves 880 free: centring shifts by
    // 440 and right alignment by all 880.
    float freeX = box.width - topLeft.width, freeY = box.height - topLeft.height;
    const AlignCase cases[] = {
        {HorizontalAlign::Center, VerticalAlign::Top, 0.5f, 0},
        {HorizontalAlign::Right, VerticalAlign::Top, 1, 0},
        {HorizontalAlign::Left, VerticalAlign::Middle, 0, 0.5f},
        {HorizontalAlign::Right, VerticalAlign::Bottom, 1, 1},
    };
    for (const auto& c : cases) {
        TextStyle style;
        style.horizontal = c.horizontal;
        style.vertical = c.vertical;
        TextLayout t = Layout("あいう", box, style);
        ASSERT_EQ(t.quads.size(), 3u);
        // Half a unit of tolerance leaves room for glyphs being placed on whole pixels.
        EXPECT_NEAR(t.quads[0].screen.x - topLeft.quads[0].screen.x, c.dx * freeX, 0.5f);
        EXPECT_NEAR(t.quads[0].screen.y - topLeft.quads[0].screen.y, c.dy * freeY, 0.5f);
    }
}

TEST_F(TextLayoutTest, EachLineIsAlignedOnItsOwn) {
    TextStyle style;
    style.horizontal = HorizontalAlign::Right;
    TextLayout t = Layout("雪雪雪\n雪", {0, 0, 1000, 500}, style);
    ASSERT_EQ(t.quads.size(), 4u);
    // Quad 2 ends the first line and quad 3 is the whole second line, as the newline draws
    // nothing. Both show the same glyph, so equal left edges mean equal right edges.
    EXPECT_FLOAT_EQ(t.quads[2].screen.x, t.quads[3].screen.x) << "both lines end at the right edge";
}

TEST_F(TextLayoutTest, WrappedLinesStepByLineHeightTimesSpacing) {
    for (float spacing : {1.0f, 1.5f}) {
        TextStyle style;
        style.lineSpacing = spacing;
        // The box holds exactly three characters, so the fourth, quad 3, starts the second line.
        TextLayout t = Layout("雪雪雪雪雪", {0, 0, 3 * kSize, 500}, style);
        EXPECT_EQ(t.lineCount, 2);
        ASSERT_EQ(t.quads.size(), 5u);
        EXPECT_FLOAT_EQ(t.quads[3].screen.x, t.quads[0].screen.x);
        // The step between lines is rounded to a whole pixel, but the reported height is not. The
        // last line counts as one plain line height, so a spacing of 1.5 gives 2.5 line heights in
        // all.
        EXPECT_FLOAT_EQ(t.quads[3].screen.y - t.quads[0].screen.y, std::round(LineHeight(kSize) * spacing));
        EXPECT_FLOAT_EQ(t.height, LineHeight(kSize) * (1 + spacing));
    }
}

TEST_F(TextLayoutTest, RevealedCharactersKeepTheirFinalPlaces) {
    // "ab cd" alone would fit on the first line; typed out it must already sit on the second.
    const TextRect box{0, 0, 5 * kSize / 2, 500};
    // The box is 100 wide and a half-width letter takes 20, so "ab cd" fills it exactly while all
    // of "ab cdef" needs 140 and breaks at the space.
    TextLayout whole = Layout("ab cdef", box);
    ASSERT_EQ(whole.lineCount, 2);
    ASSERT_EQ(whole.quads.size(), 6u);
    EXPECT_TRUE(whole.Revealed(0).empty());
    // The argument counts characters, not quads: the first five are a, b, the space, c and d,
    // which leaves four quads. Counts beyond the text show everything, and negative ones nothing.
    auto shown = whole.Revealed(5);
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[2].charIndex, 3);
    EXPECT_GT(shown[2].screen.y, shown[0].screen.y + kSize / 2) << "'c' is on the second line";
    EXPECT_EQ(whole.Revealed(3).size(), 2u) << "the space draws nothing";
    EXPECT_EQ(whole.Revealed(100).size(), 6u);
    EXPECT_EQ(whole.Revealed(-1).size(), 0u);
}

TEST_F(TextLayoutTest, BestFitPicksTheLargestSizeThatFits) {
    const std::string text = "雪が降り続いている。山小屋まではまだ遠い。今夜はここで火を起こそう。";
    const TextRect box{0, 0, 400, 120};
    TextStyle style;
    style.fontSize = 60;
    TextLayout plain = Layout(text, box, style);
    EXPECT_FALSE(plain.fits);
    EXPECT_EQ(plain.fontSize, 60);

    style.bestFit = true;
    TextLayout fitted = Layout(text, box, style);
    EXPECT_TRUE(fitted.fits);
    EXPECT_LT(fitted.fontSize, 60);
    EXPECT_LE(fitted.height, box.height);
    for (const auto& q : fitted.quads) EXPECT_LE(q.screen.y + q.screen.height, box.height + 1);

    // Fitting alone would not prove the size is the largest, so the next size up is laid out with
    // best fit off and must overflow.
    TextStyle oneLarger = style;
    oneLarger.bestFit = false;
    oneLarger.fontSize = fitted.fontSize + 1;
    EXPECT_FALSE(Layout(text, box, oneLarger).fits);

    TextLayout shortText = Layout("はい", box, style);
    EXPECT_EQ(shortText.fontSize, 60) << "best fit never grows text or shrinks what fits";
}

TEST_F(TextLayoutTest, BestFitStopsAtTheMinimumSize) {
    TextStyle style;
    style.bestFit = true;
    style.minFontSize = 20;
    // At 20 px a line of this box holds three characters, so the twenty here need at least seven
    // lines in a height of 30. The layout stops at the minimum and reports that it does not fit.
    TextLayout t = Layout("とても長い文章はこの小さな箱には入らない", {0, 0, 60, 30}, style);
    EXPECT_EQ(t.fontSize, 20);
    EXPECT_FALSE(t.fits);
}

TEST_F(TextLayoutTest, PixelScaleRasterisesAtWindowSizeOnWholePixels) {
    TextStyle style;
    style.fontSize = 20;
    style.pixelScale = 2.0f;
    // 20 units at scale 2 are 40 window pixels, and x = 10.25 becomes 20.5, so both calls describe
    // the same text on screen. The scaled quads stay in layout units, which is why they are
    // doubled before comparing.
    TextLayout scaled = Layout("雪山", {10.25f, 0, 500, 500}, style);
    TextLayout direct = Layout("雪山", {20.5f, 0, 1000, 1000}, {.fontSize = 40});
    ASSERT_EQ(scaled.quads.size(), 2u);
    ASSERT_EQ(direct.quads.size(), 2u);
    EXPECT_EQ(scaled.quads[0].uv, direct.quads[0].uv) << "same glyph bitmap as 40 px text";
    EXPECT_FLOAT_EQ(scaled.quads[0].screen.width * 2, direct.quads[0].screen.width);
    EXPECT_FLOAT_EQ(scaled.quads[1].screen.x * 2, direct.quads[1].screen.x);
    // Doubling gives window pixels, and there the left edge must be a whole number even though the
    // box starts at 20.5.
    EXPECT_FLOAT_EQ(scaled.quads[0].screen.x * 2, std::round(scaled.quads[0].screen.x * 2));
    EXPECT_FLOAT_EQ(scaled.fontSize, 20);
}

TEST_F(TextLayoutTest, BadInputStillLaysOut) {
    // The literal is split because b is a hex digit and would otherwise be read as part of \xC3.
    // That byte opens a two-byte sequence which b cannot complete, so it counts as invalid alone
    // and b survives.
    TextLayout t = Layout(
        "a\xFF\xC3"
        "b",
        {0, 0, 1000, 500});
    EXPECT_EQ(t.charCount, 4);
    EXPECT_EQ(t.quads.size(), 4u) << "each invalid byte shows as U+FFFD";

    TextLayout empty = Layout("", {0, 0, 100, 100});
    EXPECT_TRUE(empty.quads.empty());
    EXPECT_EQ(empty.lineCount, 0);
    EXPECT_EQ(empty.width, 0);

    TextStyle odd;
    // NaN equals nothing, so the helper passes it on unchanged, and the layout is expected to
    // settle on size 1. Even a box of negative size keeps its three characters.
    odd.fontSize = std::nanf("");
    odd.pixelScale = 0;
    odd.lineSpacing = -1;
    TextLayout weird = Layout("あいう", {0, 0, -10, -10}, odd);
    EXPECT_EQ(weird.fontSize, 1);
    EXPECT_EQ(weird.quads.size(), 3u);
}

TEST_F(TextLayoutTest, RandomBytesInNarrowBoxesGiveOrderedQuads) {
    // The fixed seed repeats the same bytes on each run, so a failure can be reproduced.
    std::mt19937 rng(3);
    std::uniform_int_distribution<int> byte(0, 255), width(0, 200);
    for (int round = 0; round < 100; ++round) {
        std::string bytes(40, '\0');
        for (auto& b : bytes) b = static_cast<char>(byte(rng));
        TextStyle style;
        style.fontSize = 16;
        style.bestFit = round % 2 == 0;
        TextLayout t = Layout(bytes, {0, 0, static_cast<float>(width(rng)), 60}, style);
        for (std::size_t i = 0; i < t.quads.size(); ++i) {
            EXPECT_LT(t.quads[i].charIndex, t.charCount);
            if (i > 0) {
                // Indices may skip characters that draw nothing but must keep rising. Revealing
                // text by character count relies on this order.
                EXPECT_GT(t.quads[i].charIndex, t.quads[i - 1].charIndex);
            }
        }
    }
}

}  // namespace
}  // namespace yuki
