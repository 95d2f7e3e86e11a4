/*
 * Checks which face supplies a code point, what bitmap and advance it gets, and what happens when
 * a glyph or a font file is missing. The fixture's tests share one Font, opened before the first
 * and deleted after the last, while the later tests open or look up files by path. The log is
 * shared too, so tests that count its lines clear it first.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/content/AssetFolder.h"
#include "engine/core/Log.h"
#include "engine/font/Font.h"
#include "engine/font/FontLocator.h"
#include "engine/font/Utf8.h"

namespace yuki {
namespace {

// An even size, so that the half-width advance of kSize / 2 is exact.
constexpr int kSize = 32;

class FontTest : public ::testing::Test {
  protected:
    // The raw static pointer takes over ownership here and gives it up in TearDownTestSuite. A
    // failed open leaves it null for SetUp to report.
    static void SetUpTestSuite() { font = Font::OpenDefault(AssetFolder::Current().fonts()).release(); }
    static void TearDownTestSuite() {
        delete font;
        font = nullptr;
    }
    // A fatal failure in SetUp makes googletest skip the test's body, so the tests use the font
    // without checking it.
    void SetUp() override { ASSERT_NE(font, nullptr) << "IPA Gothic and DejaVu Sans must be installed"; }
    static Font* font;
};
Font* FontTest::font = nullptr;

TEST_F(FontTest, OpensIpaGothicFirstAndDejaVuBehindIt) {
    ASSERT_EQ(font->faceCount(), 2);
    EXPECT_NE(font->FacePath(0).find("ipag"), std::string::npos);
    EXPECT_NE(font->FacePath(1).find("DejaVuSans"), std::string::npos);
}

TEST_F(FontTest, EveryGameSymbolAndJapaneseSampleHasAVisibleGlyph) {
    const std::u32string text = DecodeUtf8(
        "●★■♯♮♭♪♫♬−"
        "ひらがなカタカナ漢字雪山遭難、。「」『』ー！？…～"
        "０１２３４５６７８９ＡＺ"
        "AZaz09%+-/=≤⁵\xEF\xBF\xBD");
    for (char32_t c : text) {
        EXPECT_NE(font->FaceFor(c), -1) << "U+" << std::hex << static_cast<unsigned>(c);
        GlyphImage g = font->Rasterise(c, kSize);
        // A bitmap can have a size and still be blank, so at least one pixel must be more than
        // half covered.
        bool inked = std::any_of(g.pixels.begin(), g.pixels.end(), [](std::uint8_t v) { return v > 128; });
        EXPECT_TRUE(g.width > 0 && g.height > 0 && inked) << "U+" << std::hex << static_cast<unsigned>(c);
        EXPECT_GT(g.advance, 0) << "U+" << std::hex << static_cast<unsigned>(c);
    }
}

TEST_F(FontTest, CodePointsIpaGothicLacksComeFromTheFallback) {
    // FaceFor answers with the position in the order the faces were opened: 0 is IPA Gothic, 1 the
    // fallback, -1 neither.
    for (char32_t c : {U'\uFFFD', U'\u2264', U'\u2075'}) EXPECT_EQ(font->FaceFor(c), 1);
    EXPECT_EQ(font->FaceFor(U'あ'), 0);
    EXPECT_EQ(font->FaceFor(U'●'), 0);
}

TEST_F(FontTest, NoteSymbolsAreDrawnAlike) {
    const std::u32string notes = U"♯♮♭♪♫♬";
    int minHeight = 1 << 30, maxHeight = 0;
    for (char32_t c : notes) {
        EXPECT_EQ(font->FaceFor(c), font->FaceFor(notes[0]));
        GlyphImage g = font->Rasterise(c, kSize);
        minHeight = std::min(minHeight, g.height);
        maxHeight = std::max(maxHeight, g.height);
    }
    // Whole-number arithmetic: with a smallest height of 20 the tallest may be 25, and with 21 it
    // may be 26.
    EXPECT_LE(maxHeight, minHeight * 5 / 4) << "one size for the puzzle's cycling label";
}

TEST_F(FontTest, SpaceHasAnAdvanceButNoBitmap) {
    GlyphImage g = font->Rasterise(U' ', kSize);
    // The product is zero as soon as either side is, so a bitmap with only a width or only a
    // height still counts as none.
    EXPECT_EQ(g.width * g.height, 0);
    EXPECT_EQ(g.advance, kSize / 2);
}

TEST_F(FontTest, FullWidthIsOneEmAndHalfWidthHalf) {
    EXPECT_EQ(font->Advance(U'雪', kSize), kSize);
    EXPECT_EQ(font->Advance(U'。', kSize), kSize);
    EXPECT_EQ(font->Advance(U'a', kSize), kSize / 2);
}

TEST_F(FontTest, CodePointNoFaceHasDrawsAsReplacementAndIsLoggedOnce) {
    Log::Clear();
    const char32_t unknown = 0x10FFFD;
    // The lookup reports the gap as it is; the replacement is put in only when the glyph is
    // rasterised.
    EXPECT_EQ(font->FaceFor(unknown), -1);
    GlyphImage g = font->Rasterise(unknown, kSize);
    GlyphImage replacement = font->Rasterise(kReplacementChar, kSize);
    EXPECT_GT(g.width, 0);
    EXPECT_EQ(g.pixels, replacement.pixels);
    // The lookup and both rasterisations since the clear leave one line between them.
    EXPECT_EQ(Log::Lines().size(), 1u);
}

TEST_F(FontTest, LineMetricsHoldAscenderAndDescender) {
    LineMetrics m = font->Metrics(kSize);
    EXPECT_GT(m.ascender, kSize / 2);
    // The descender is a positive distance below the baseline, so that adding it to the ascender
    // gives the full height.
    EXPECT_GT(m.descender, 0);
    EXPECT_GE(m.lineHeight, m.ascender + m.descender);
}

TEST(FontOpen, MissingFileFailsWithOneLogLine) {
    Log::Clear();
    EXPECT_EQ(Font::Open({"/nonexistent/ipag.ttf"}), nullptr);
    ASSERT_EQ(Log::Lines().size(), 1u);
    EXPECT_EQ(Log::Lines()[0].level, Log::Level::Error);
    EXPECT_NE(Log::Lines()[0].text.find("/nonexistent/ipag.ttf"), std::string::npos);
}

TEST(FontOpen, BrokenFallbackIsSkipped) {
    Log::Clear();
    std::string ipa = FontLocator::Find(FontLocator::IpaGothicCandidates(AssetFolder::Current().fonts()));
    // The order matters: a file that fails behind a working first face costs one log line and that
    // face, whereas the test above gets no font at all.
    auto font = Font::Open({ipa, "/nonexistent/DejaVuSans.ttf"});
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->faceCount(), 1);
    EXPECT_EQ(Log::Lines().size(), 1u);
}

TEST(FontLocator, FindsTheFirstExistingCandidate) {
    std::string ipa = FontLocator::Find(FontLocator::IpaGothicCandidates(AssetFolder::Current().fonts()));
    EXPECT_EQ(FontLocator::Find({"/nonexistent/a.ttf", ipa}), ipa);
    // The second path exists but is a folder, so existing is not enough to be found; no match
    // gives an empty string.
    EXPECT_EQ(FontLocator::Find({"/nonexistent/a.ttf", "/tmp"}), "");
}

}  // namespace
}  // namespace yuki
