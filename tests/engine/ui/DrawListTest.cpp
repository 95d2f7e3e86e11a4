/*
 * Builds small UI trees, turns them into a flat draw list with UiDrawList::Build and checks the
 * order, rectangles, colours and clipping of the items. Quads() keeps only the image quads, so
 * their index is their place in the draw order. Tests that pass a 540 x 960 window expect canvas
 * lengths halved: a panel 10 wide is drawn 5 wide. The list is built anew after each change of
 * state, since earlier results are copies.
 */
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/Canvases.h"

namespace yuki {
namespace {

using test::Backdrop;

class DrawList : public test::UiFixture {
  protected:
    // At the default window, the reference size, rectangles come out in canvas units without
    // scaling.
    std::vector<UiDrawList::Quad> Quads(Vec2 window = Canvas::kReferenceSize) {
        std::vector<UiDrawList::Quad> quads;
        for (const UiDrawList::Item& item : UiDrawList::Build(world, window).items)
            if (auto* q = std::get_if<UiDrawList::Quad>(&item)) quads.push_back(*q);
        return quads;
    }
};

TEST_F(DrawList, ParentsBeforeChildrenSiblingsInOrderCanvasesBySortOrder) {
    GameObject& a = Panel("A", {0, 0, 10, 10});
    Panel("A1", {0, 0, 1, 1}, &a).GetComponent<Image>()->color = {1, 0, 0};
    Panel("B", {20, 0, 10, 10});
    GameObject& overlay = GameObject::Create("Overlay");
    auto& top = overlay.AddComponent<Canvas>();
    top.sortOrder = 5;
    Backdrop(overlay, {0, 0, 1}, "Front");
    // Above the overlay's 5, so the overlay must draw first although it was created last.
    canvas.sortOrder = 7;

    std::vector<UiDrawList::Quad> q = Quads({540, 960});
    ASSERT_EQ(q.size(), 4u);
    test::ExpectRect(q[0].rect, {0, 0, 540, 960}, "the lower sort order draws first");
    // A, A1 and B follow in that order: a child comes after its parent but before the parent's
    // next sibling.
    test::ExpectRect(q[1].rect, {0, 0, 5, 5});
    EXPECT_EQ(q[2].color, (Color{1, 0, 0}));
    test::ExpectRect(q[3].rect, {10, 0, 5, 5});
}

TEST_F(DrawList, CanvasGroupAlphasMultiplyDownTheTreeAndHideAtZero) {
    GameObject& outer = Panel("Outer", {0, 0, 100, 100});
    outer.GetComponent<Image>()->color = {1, 1, 1, 0.8f};
    auto& outerGroup = outer.AddComponent<CanvasGroup>();
    outerGroup.alpha = 0.5f;
    GameObject& inner = Widget("Inner", {0, 0, 50, 50}, &outer);
    inner.AddComponent<CanvasGroup>().alpha = 0.5f;
    auto& image = inner.AddComponent<Image>();
    image.color = {1, 1, 1, 0.8f};
    image.sprite = Sprite{7, {0.25f, 0, 0.5f, 1}};

    std::vector<UiDrawList::Quad> q = Quads();
    ASSERT_EQ(q.size(), 2u);
    // The image's own 0.8 times the group's 0.5. The inner quad is under both groups: 0.8 * 0.5 *
    // 0.5 = 0.2.
    EXPECT_FLOAT_EQ(q[0].color.a, 0.4f);
    EXPECT_FLOAT_EQ(q[1].color.a, 0.2f);
    EXPECT_EQ(q[1].texture, 7u);
    EXPECT_EQ(q[1].uv, (Rect{0.25f, 0, 0.5f, 1}));
    outerGroup.alpha = 0;
    // At zero alpha the whole subtree is left out of the list, not added as clear quads.
    EXPECT_TRUE(Quads().empty());
}

TEST_F(DrawList, HeldButtonIsTintedAndShrunkAndDisabledOneGreyed) {
    GameObject& o = Panel("Button", {100, 100, 200, 100});
    auto& button = o.AddComponent<Button>();
    button.pressedScale = 0.5f;
    button.SetPressed(true);
    UiDrawList::Quad held = Quads()[0];
    // Shrinks about the centre (200, 150): 200 x 100 at scale 0.5 is 100 x 50, with its corner at
    // (150, 125).
    test::ExpectRect(held.rect, {150, 125, 100, 50});
    // The panel's image is white, so the tint comes out unchanged.
    EXPECT_EQ(held.color, button.pressedTint);
    button.SetPressed(false);
    button.interactable = false;
    EXPECT_EQ(Quads()[0].color, button.disabledTint);
}

// A button whose face is drawn by images below it (a clear cell over a tile) darkens that face while held;
// a nested button answers for its own subtree only.
TEST_F(DrawList, AHeldButtonDarkensTheImagesOfItsWholeFace) {
    GameObject& cell = Widget("Cell", {100, 100, 200, 200});
    cell.AddComponent<Image>().color = Color::Clear();
    auto& button = cell.AddComponent<Button>();
    Panel("Tile", {10, 10, 180, 180}, &cell).GetComponent<Image>()->color = {0.5f, 0.6f, 0.8f};
    GameObject& inner = Panel("Inner", {20, 20, 40, 40}, &cell);
    inner.AddComponent<Button>();
    auto tile = [&] { return Quads()[0].color; };  // the clear cell draws nothing
    EXPECT_EQ(tile(), (Color{0.5f, 0.6f, 0.8f}));
    button.SetPressed(true);
    Color held = tile();
    // The channels add up to 1.9, so the held sum must be under 1.71. Comparing the sum leaves the
    // exact tint open.
    EXPECT_LT(held.r + held.g + held.b, (0.5f + 0.6f + 0.8f) * 0.9f) << "darker while held";
    // Index 1 because the cell has no quad: the tile is 0 and the inner panel 1.
    EXPECT_EQ(Quads()[1].color, Color::White()) << "the inner button is not the one held";
    button.SetPressed(false);
    EXPECT_EQ(tile(), (Color{0.5f, 0.6f, 0.8f}));
}

TEST_F(DrawList, ScrollViewClipsItsContentAndTextCarriesItsStyle) {
    GameObject& view = Panel("View", {0, 100, 500, 300});
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = Widget("Content", {0, 0, 500, 1000}, &view);
    scroll.content = content.GetComponent<RectTransform>();
    GameObject& label = Widget("Label", {10, 280, 200, 50}, &content);
    auto& text = label.AddComponent<Text>();
    text.text = "\u96ea\u5c71";
    text.fontSize = 30;
    text.alignment = TextAnchor::MiddleCenter;
    text.visibleCharacters = 1;

    std::vector<UiDrawList::Item> items = UiDrawList::Build(world, {540, 960}).items;
    ASSERT_EQ(items.size(), 2u);
    // Item 0 is the view's own image. The label lies at y = 100 + 280 = 380 and is 50 high, so it
    // reaches past the view's lower edge at 400 and is clipped, not dropped.
    const auto& run = std::get<UiDrawList::TextRun>(items[1]);
    // The rectangle is already halved to window pixels, while fontSize stays at 30 and pixelScale
    // carries the 0.5. The text likewise stays whole, with visibleCharacters beside it.
    test::ExpectRect(run.rect, {5, 190, 100, 25});
    test::ExpectRect(run.clip, {0, 50, 250, 150});
    EXPECT_EQ(run.text, "\u96ea\u5c71");
    EXPECT_FLOAT_EQ(run.pixelScale, 0.5f);
    EXPECT_FLOAT_EQ(run.fontSize, 30);
    EXPECT_EQ(run.visibleCharacters, 1);
    EXPECT_EQ(run.alignment, TextAnchor::MiddleCenter);

    // Takes the label from y = 380 to -20, so it ends at 30, outside the view's 100 to 400. The
    // content is 700 taller than the view, so a scroll of 400 is within its range. Only the view's
    // image is left.
    scroll.ScrollBy(-400);
    items = UiDrawList::Build(world, {540, 960}).items;
    EXPECT_EQ(items.size(), 1u) << "a text scrolled out of the viewport is not drawn";
}

}  // namespace
}  // namespace yuki
