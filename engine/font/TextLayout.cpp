/*
 * Turns a UTF-8 string into glyph quads placed in a box. LayoutText converts the box to window
 * pixels, decodes the text and fetches the phrase marks; BestFit then measures it through Measure
 * at one or more pixel sizes, and Emit aligns the chosen measurement and asks the atlas for its
 * glyphs. The work in between is in window pixels, and the block size and quads are converted back
 * to box units at the end. Code point indices tie text, advances, lines and quads together.
 */
#include "engine/font/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/font/LineBreak.h"
#include "engine/font/Utf8.h"

namespace yuki {
namespace {

// Slack in window pixels, so that float rounding does not reject a block that exactly fills its
// box.
constexpr float kFitTolerance = 0.01f;

// Control characters take no room and draw nothing; a tab counts as a space.
bool IsInvisible(char32_t c) { return c < 0x20 || c == 0x7F; }

// The negated test also sends NaN to 1, and the cap comes before the cast because converting an
// infinite or huge float to int is undefined. A size of 0.3 rounds to 0 and is clamped to 1.
int ToPixels(float size) {
    if (!(size > 0)) return 1;
    return std::clamp(static_cast<int>(std::round(std::min(size, static_cast<float>(Font::kMaxPixelSize)))),
                      1, Font::kMaxPixelSize);
}

// The text broken into lines at one pixel size, everything in window pixels.
struct Measured {
    int pixelSize = 0;
    std::vector<float> advances;
    std::vector<TextLine> lines;
    LineMetrics metrics;
    float width = 0, height = 0;
};

// Keeps one advance per code point, zero for invisible ones, so that a line's range indexes both
// the text and the advances.
Measured Measure(Font& font, const std::u32string& text, std::span<const BreakMark> marks, int pixelSize,
                 float maxWidth, float lineSpacing) {
    Measured m;
    m.pixelSize = pixelSize;
    m.advances.reserve(text.size());
    for (char32_t c : text) {
        // Changes only the local copy: the tab gets a space's width here, while Emit still sees a
        // tab and draws nothing.
        if (c == U'\t') c = U' ';
        m.advances.push_back(IsInvisible(c) ? 0.0f : font.Advance(c, pixelSize));
    }
    m.lines = LineBreak::Wrap(text, m.advances, maxWidth, marks);
    m.metrics = font.Metrics(pixelSize);
    for (const auto& line : m.lines) m.width = std::max(m.width, line.width);
    if (!m.lines.empty()) {
        // The first line takes a full line height and each further one the spaced height: 3 lines
        // of 20 at spacing 1.5 give 20 * (1 + 2 * 1.5) = 80. Without the empty check the unsigned
        // size() - 1 would wrap round.
        m.height = m.metrics.lineHeight * (1.0f + static_cast<float>(m.lines.size() - 1) * lineSpacing);
    }
    return m;
}

bool Fits(const Measured& m, const TextRect& boxPx) {
    return m.width <= boxPx.width + kFitTolerance && m.height <= boxPx.height + kFitTolerance;
}

// The largest size in [minPx, maxPx] whose layout fits, or minPx when none does.
Measured BestFit(Font& font, const std::u32string& text, std::span<const BreakMark> marks, int minPx,
                 int maxPx, float maxWidth, float spacing, const TextRect& boxPx) {
    // Without best fit minPx equals maxPx, so this measurement is the result whether it fits or
    // not.
    Measured largest = Measure(font, text, marks, maxPx, maxWidth, spacing);
    if (Fits(largest, boxPx) || minPx >= maxPx) return largest;
    Measured best = Measure(font, text, marks, minPx, maxWidth, spacing);
    if (!Fits(best, boxPx)) return best;
    // Both ends are already measured, so the search covers the sizes between, taking it that sizes
    // below a fitting one fit too. For 10 to 40 it tries 25 first, and if that fits, 32 next.
    int lo = minPx + 1, hi = maxPx - 1;
    while (lo <= hi) {
        int mid = lo + (hi - lo) / 2;
        Measured trial = Measure(font, text, marks, mid, maxWidth, spacing);
        if (Fits(trial, boxPx)) {
            best = std::move(trial);
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

// Free space is negative when the content overflows: a line of 120 in a box of 100 starts at -10
// when centred and at -20 when aligned to the end.
float AlignOffset(float freeSpace, bool atStart, bool centred) {
    if (atStart) return 0;
    return centred ? freeSpace * 0.5f : freeSpace;
}

void Emit(GlyphAtlas& atlas, const std::u32string& text, const Measured& m, const TextRect& boxPx,
          const TextStyle& style, float unitsPerPixel, TextLayout& out) {
    float lineAdvance = m.metrics.lineHeight * style.lineSpacing;
    float top = boxPx.y + AlignOffset(boxPx.height - m.height, style.vertical == VerticalAlign::Top,
                                      style.vertical == VerticalAlign::Middle);
    for (std::size_t k = 0; k < m.lines.size(); ++k) {
        const TextLine& line = m.lines[k];
        // Each baseline is rounded from the unrounded top, so rounding errors do not add up from
        // line to line.
        float baseline = std::round(top + m.metrics.ascender + static_cast<float>(k) * lineAdvance);
        float x = std::round(boxPx.x + AlignOffset(boxPx.width - line.width,
                                                   style.horizontal == HorizontalAlign::Left,
                                                   style.horizontal == HorizontalAlign::Center));
        for (int i = line.begin; i < line.end; ++i) {
            char32_t c = text[i];
            if (!IsInvisible(c)) {
                const AtlasGlyph& g = atlas.Glyph(c, m.pixelSize);
                if (g.page >= 0) {
                    TextRect px{x + static_cast<float>(g.bearingX), baseline - static_cast<float>(g.bearingY),
                                static_cast<float>(g.width), static_cast<float>(g.height)};
                    out.quads.push_back({{px.x * unitsPerPixel, px.y * unitsPerPixel,
                                          px.width * unitsPerPixel, px.height * unitsPerPixel},
                                         g.uv,
                                         g.page,
                                         i});
                }
            }
            // Moves on for undrawn code points as well, so the pen follows the widths that Measure
            // used.
            x += m.advances[i];
        }
    }
}

}  // namespace

std::span<const GlyphQuad> TextLayout::Revealed(int count) const {
    // The binary search needs charIndex to rise through the quads, as Emit writes them. The span
    // points into this layout's quads and must not outlive them.
    auto end = std::partition_point(quads.begin(), quads.end(),
                                    [&](const GlyphQuad& q) { return q.charIndex < count; });
    return {quads.data(), static_cast<std::size_t>(end - quads.begin())};
}

TextLayout LayoutText(GlyphAtlas& atlas, std::string_view utf8, const TextRect& box, const TextStyle& style) {
    // Zero, negative, NaN and infinite scales become 1, since the results are divided by this
    // value.
    float scale = style.pixelScale > 0 && std::isfinite(style.pixelScale) ? style.pixelScale : 1.0f;
    TextRect boxPx{box.x * scale, box.y * scale, box.width * scale, box.height * scale};
    std::u32string text = DecodeUtf8(utf8);
    float maxWidth = style.wrap ? boxPx.width : std::numeric_limits<float>::infinity();
    int maxPx = ToPixels(style.fontSize * scale);
    // Capped at maxPx, so a minimum above the font size cannot enlarge the text.
    int minPx = style.bestFit ? std::min(ToPixels(style.minFontSize * scale), maxPx) : maxPx;
    const PhraseTable* phrases = CurrentPhraseTable();
    std::vector<BreakMark> marks = phrases && style.wrap ? phrases->Marks(text) : std::vector<BreakMark>{};
    Measured m = BestFit(atlas.sourceFont(), text, marks, minPx, maxPx, maxWidth, style.lineSpacing, boxPx);

    TextLayout out;
    out.charCount = static_cast<int>(text.size());
    out.lineCount = static_cast<int>(m.lines.size());
    out.lines = m.lines;
    // Reports the rounded size: 15 at scale 1.5 is 22.5, laid out at 23 pixels and returned as
    // about 15.33.
    out.fontSize = static_cast<float>(m.pixelSize) / scale;
    out.width = m.width / scale;
    out.height = m.height / scale;
    out.fits = Fits(m, boxPx);
    Emit(atlas, text, m, boxPx, style, 1.0f / scale, out);
    return out;
}

}  // namespace yuki
