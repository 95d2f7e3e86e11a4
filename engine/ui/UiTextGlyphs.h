#pragma once

#include <functional>
#include <vector>

#include "engine/font/TextLayout.h"
#include "engine/ui/UiDrawList.h"

namespace yuki {

// Turns the draw list's texts into glyph quads through the font's layout, so
// that the renderer draws one flat list of textured rectangles.
class UiTextGlyphs {
  public:
    // The renderer's texture for a page of the glyph atlas.
    using PageTexture = std::function<TextureHandle(int page)>;

    static TextStyle StyleOf(const UiDrawList::TextRun& run);
    // The run laid out as it is drawn: box units are canvas units over the run's pixel scale.
    static TextLayout Layout(GlyphAtlas& atlas, const UiDrawList::TextRun& run);
    // The run's shown glyphs, window pixels, in string order, tinted with the run's colour.
    static std::vector<UiDrawList::Quad> Glyphs(GlyphAtlas& atlas, const UiDrawList::TextRun& run,
                                                const PageTexture& pageTexture);
    // Every item of the list as quads, texts expanded in place.
    static std::vector<UiDrawList::Quad> Flatten(const UiDrawList& list, GlyphAtlas& atlas,
                                                 const PageTexture& pageTexture);
};

}  // namespace yuki
