#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/font/GlyphAtlas.h"
#include "engine/font/LineBreak.h"
#include "engine/font/TextRect.h"

namespace yuki {

enum class HorizontalAlign { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
    float fontSize = 40;    // em size in box units (the UI's reference canvas)
    float lineSpacing = 1;  // multiple of the font's line height between baselines
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;
    // Shrinks the size, never below minFontSize, until the text fits the box.
    bool bestFit = false;
    float minFontSize = 10;
    // Window pixels per box unit. Glyphs are rasterised at fontSize * pixelScale and
    // placed on whole window pixels, so scaled UI text stays sharp.
    float pixelScale = 1;
};

// One glyph to draw: where (box units), what part of which atlas page, and which
// code point of the string it shows.
struct GlyphQuad {
    TextRect screen;
    TextRect uv;
    int page = 0;
    int charIndex = 0;
};

struct TextLayout {
    std::vector<GlyphQuad> quads;  // in string order; spaces and line breaks have none
    float width = 0, height = 0;   // the laid-out block, box units
    int lineCount = 0;
    std::vector<TextLine> lines;  // code point ranges of the lines, widths in window pixels
    int charCount = 0;            // code points in the string
    float fontSize = 0;           // the size used, after best fit
    bool fits = true;             // the block fits the box

    // The quads of the first `count` code points. Wrapping is decided on the whole
    // string, so text typed out character by character never jumps between lines.
    std::span<const GlyphQuad> Revealed(int count) const;
};

// Lays UTF-8 text out in `box` (top-left origin, y down). Invalid bytes show as U+FFFD. Lines break
// between phrases where the current phrase table (UsePhraseTable) knows the text.
TextLayout LayoutText(GlyphAtlas& atlas, std::string_view utf8, const TextRect& box, const TextStyle& style);

}  // namespace yuki
