/*
 * Expands the texts of a draw list into glyph quads, leaving plain quads as they are. Flatten
 * walks the items in order and passes each text run to Glyphs, which has Layout set it in units of
 * window pixels over the run's pixel scale, then multiplies the result back to window pixels.
 * Nothing is kept between calls.
 */
#include "engine/ui/UiTextGlyphs.h"

#include <cmath>

namespace yuki {

namespace {

// Relies on the anchors being numbered row by row from 0 to 8: the remainder is the column, the
// quotient in VerticalOf the row. Value 5 gives 5 % 3 = 2, Right, and 5 / 3 = 1, Middle.
HorizontalAlign HorizontalOf(TextAnchor a) {
    static constexpr HorizontalAlign kAligns[] = {HorizontalAlign::Left, HorizontalAlign::Center,
                                                  HorizontalAlign::Right};
    return kAligns[static_cast<int>(a) % 3];
}

VerticalAlign VerticalOf(TextAnchor a) {
    static constexpr VerticalAlign kAligns[] = {VerticalAlign::Top, VerticalAlign::Middle,
                                                VerticalAlign::Bottom};
    return kAligns[static_cast<int>(a) / 3];
}

}  // namespace

TextStyle UiTextGlyphs::StyleOf(const UiDrawList::TextRun& run) {
    TextStyle style;
    style.fontSize = run.fontSize;
    style.lineSpacing = run.lineSpacing;
    style.horizontal = HorizontalOf(run.alignment);
    style.vertical = VerticalOf(run.alignment);
    style.bestFit = run.bestFit;
    style.minFontSize = run.minFontSize;
    style.pixelScale = run.pixelScale;
    style.wrap = run.wrap;
    return style;
}

TextLayout UiTextGlyphs::Layout(GlyphAtlas& atlas, const UiDrawList::TextRun& run) {
    // The negated test below also catches NaN, and it must come before the divisions. With scale
    // 2, an x of 101.4 rounds to 101 and becomes 50.5 units, which Glyphs turns back into pixel
    // 101.
    float s = run.pixelScale;
    if (!(s > 0) || !std::isfinite(s)) return {};
    // The box starts on a whole window pixel so that glyphs land on the pixel grid.
    TextRect box{std::round(run.rect.x) / s, std::round(run.rect.y) / s, run.rect.width / s,
                 run.rect.height / s};
    return LayoutText(atlas, run.text, box, StyleOf(run));
}

std::vector<UiDrawList::Quad> UiTextGlyphs::Glyphs(GlyphAtlas& atlas, const UiDrawList::TextRun& run,
                                                   const PageTexture& pageTexture) {
    std::vector<UiDrawList::Quad> glyphs;
    float s = run.pixelScale;
    if (!(s > 0) || !std::isfinite(s)) return glyphs;
    TextLayout layout = Layout(atlas, run);
    // A negative count shows the whole text.
    int shown = run.visibleCharacters < 0 ? layout.charCount : run.visibleCharacters;
    for (const GlyphQuad& g : layout.Revealed(shown)) {
        Rect rect{g.screen.x * s, g.screen.y * s, g.screen.width * s, g.screen.height * s};
        Rect uv{g.uv.x, g.uv.y, g.uv.width, g.uv.height};
        glyphs.push_back({rect, run.color, pageTexture(g.page), uv, run.clip});
    }
    return glyphs;
}

std::vector<UiDrawList::Quad> UiTextGlyphs::Flatten(const UiDrawList& list, GlyphAtlas& atlas,
                                                    const PageTexture& pageTexture) {
    std::vector<UiDrawList::Quad> quads;
    for (const UiDrawList::Item& item : list.items) {
        if (const auto* quad = std::get_if<UiDrawList::Quad>(&item)) {
            quads.push_back(*quad);
            continue;
        }
        // std::get throws on any other kind of item, so a new kind needs its own branch above.
        std::vector<UiDrawList::Quad> glyphs =
            Glyphs(atlas, std::get<UiDrawList::TextRun>(item), pageTexture);
        quads.insert(quads.end(), glyphs.begin(), glyphs.end());
    }
    return quads;
}

}  // namespace yuki
