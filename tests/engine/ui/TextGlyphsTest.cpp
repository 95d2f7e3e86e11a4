/*
 * Puts one label between two panels and checks the flattened quads for texture, colour, place and
 * order. The window is 540 pixels wide and a canvas unit comes out as half a pixel, so the
 * expected numbers are half of the authored ones.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/AssetFolder.h"
#include "engine/font/Font.h"
#include "engine/ui/UiTextGlyphs.h"
#include "tests/engine/ui/UiFixture.h"

namespace yuki {
namespace {

class TextGlyphs : public test::UiFixture {
  protected:
    void SetUp() override {
        font = Font::OpenDefault(AssetFolder::Current().fonts());
        ASSERT_NE(font, nullptr);
        atlas = std::make_unique<GlyphAtlas>(*font);
    }
    std::vector<UiDrawList::Quad> Flat() {
        // Atlas page 0 becomes handle 100, so a glyph quad can be told by its texture with no real
        // texture made.
        return UiTextGlyphs::Flatten(UiDrawList::Build(world, {540, 960}), *atlas,
                                     [](int page) { return static_cast<TextureHandle>(100 + page); });
    }
    std::unique_ptr<Font> font;
    // Built from *font, so it is declared after it and destroyed before it.
    std::unique_ptr<GlyphAtlas> atlas;
};

TEST_F(TextGlyphs, TextsBecomeGlyphQuadsInWindowPixelsInDrawOrder) {
    Panel("Back", {100, 200, 400, 100});
    auto& text = Widget("Label", {100, 200, 400, 100}).AddComponent<Text>();
    text.text = "\u96ea\u5c71";
    text.fontSize = 40;
    text.alignment = TextAnchor::MiddleCenter;
    text.color = {1, 0, 0};
    Panel("Front", {0, 0, 10, 10});

    std::vector<UiDrawList::Quad> q = Flat();
    // One quad for Back, two glyphs, one for Front.
    ASSERT_EQ(q.size(), 4u);
    EXPECT_EQ(q[1].texture, 100u);
    EXPECT_EQ(q[1].color, (Color{1, 0, 0}));
    EXPECT_NEAR(q[2].rect.x - q[1].rect.x, 20, 1)
        << "a full-width glyph advances one em: 40 units, 20 pixels";
    float middle = (q[1].rect.x + q[2].rect.xMax()) / 2;
    // The label spans 100 to 500 units, which is 50 to 250 pixels: its centre is 150.
    EXPECT_NEAR(middle, 150, 3);
    for (int i : {1, 2}) {
        EXPECT_GE(q[i].rect.y, 100);
        EXPECT_LE(q[i].rect.yMax(), 150);
    }
    EXPECT_EQ(q[3].rect, (Rect{0, 0, 5, 5})) << "the text sits between the quads drawn before and after it";

    text.visibleCharacters = 1;
    EXPECT_EQ(Flat().size(), 3u);
}

}  // namespace
}  // namespace yuki
