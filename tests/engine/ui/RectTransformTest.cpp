/*
 * Checks the arithmetic that turns anchors, pivots and scale into rectangles, from a lone
 * RectTransform up to a whole window. A single transform is resolved against a given parent
 * rectangle, nested ones through canvasRect, which takes in their parents. CanvasScaling and
 * UiTree then carry canvas units on to window pixels. Rectangles are x, y, width, height, with y
 * growing downwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/UiTree.h"
#include "tests/engine/ui/UiFixture.h"

namespace yuki {
namespace {

// The size is the span between the anchors plus sizeDelta, and the pivot sits anchoredPosition
// away from the same fraction of that span. In StretchWithMargins the width is 1000 - 20 = 980 and
// the pivot is at x 600 + 5, so the left edge is 605 - 490 = 115.
struct AnchorCase {
    const char* name;
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect expected;
};

class Anchors : public ::testing::TestWithParam<AnchorCase> {};

TEST_P(Anchors, PlaceRectInParent) {
    const AnchorCase& c = GetParam();
    RectTransform rt;
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.anchoredPosition;
    rt.sizeDelta = c.sizeDelta;
    // With a parent away from the origin, a result that leaves out the parent's position fails.
    test::ExpectRect(rt.LocalRect({100, 200, 1000, 2000}), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Anchors,
    ::testing::Values(
        AnchorCase{"TopLeftCorner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50}, {110, 220, 100, 50}},
        AnchorCase{"BottomRightCorner", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {990, 2130, 100, 50}},
        AnchorCase{
            "Centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {100, 50}, {550, 1205, 100, 50}},
        AnchorCase{
            "StretchWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {5, 0}, {-20, -40}, {115, 220, 980, 1960}},
        AnchorCase{"TopStripe", {0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, 120}, {100, 200, 1000, 120}},
        AnchorCase{"RightHalf", {0.5f, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0}, {600, 200, 500, 2000}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectTransformStretch, LeavesTheGivenMarginsWhateverThePivot) {
    for (Vec2 pivot : {Vec2{0, 0}, Vec2{0.5f, 0.5f}, Vec2{1, 0.25f}}) {
        RectTransform rt;
        rt.pivot = pivot;
        // The margins are left, top, right, bottom: 1000 - 10 - 30 = 960 wide and 2000 - 20 - 40 =
        // 1940 high.
        rt.Stretch(10, 20, 30, 40);
        test::ExpectRect(rt.LocalRect({0, 0, 1000, 2000}), {10, 20, 960, 1940});
    }
}

using NestedRects = test::UiFixture;

TEST_F(NestedRects, ChildrenFollowParentsAndTheirScale) {
    GameObject& panel = GameObject::Create("Panel", &canvasObject);
    auto& panelRect = panel.AddComponent<RectTransform>();
    panelRect.sizeDelta = {500, 500};
    GameObject& inner = GameObject::Create("Inner", &panel);
    inner.AddComponent<RectTransform>().Stretch(10, 10, 10, 10);
    GameObject& plain = GameObject::Create("Plain", &inner);
    GameObject& leaf = GameObject::Create("Leaf", &plain);
    auto& leafRect = leaf.AddComponent<RectTransform>();
    leafRect.anchorMin = leafRect.anchorMax = leafRect.pivot = {0, 0};
    leafRect.sizeDelta = {40, 20};

    // A square of 500 centred in the 1080 x 1920 canvas leaves 290 at each side and 710 above and
    // below.
    test::ExpectRect(panelRect.canvasRect(), {290, 710, 500, 500});
    test::ExpectRect(inner.GetComponent<RectTransform>()->canvasRect(), {300, 720, 480, 480});
    test::ExpectRect(leafRect.canvasRect(), {300, 720, 40, 20},
                     "an object without a RectTransform fills its parent");

    // Half size about the centre (540, 960) puts the panel's left edge at 540 - 125 = 415. The
    // inner margin shrinks from 10 to 5 with it, so the leaf starts at 420.
    panel.transform().localScale = {0.5f, 0.5f, 1};
    test::ExpectRect(panelRect.canvasRect(), {415, 835, 250, 250}, "scaled about the pivot");
    test::ExpectRect(leafRect.canvasRect(), {420, 840, 20, 10});
}

struct ScalingCase {
    Vec2 window;
    float scale;
    Vec2 size;
    Vec2 origin;
};

class CanvasScalingTable : public ::testing::TestWithParam<ScalingCase> {};

TEST_P(CanvasScalingTable, KeepsTheReferenceWholeAsAColumnInWideWindowsAndGrowsDownInTallOnes) {
    const ScalingCase& c = GetParam();
    // The scale is the smaller of the two window to reference ratios. For 1920 x 1080 that is 1080
    // / 1920 = 0.5625, the column is 607.5 pixels wide, and half of the remaining 1312.5 is the
    // origin. At 1080 x 2400 the scale stays 1 and the canvas grows to 2400 high instead.
    CanvasScaling s = CanvasScaling::For(c.window, Canvas::kReferenceSize);
    EXPECT_NEAR(s.scale, c.scale, 1e-5f);
    EXPECT_NEAR(s.size.x, c.size.x, 0.01f);
    EXPECT_NEAR(s.size.y, c.size.y, 0.01f);
    EXPECT_NEAR(s.origin.x, c.origin.x, 0.01f);
    EXPECT_NEAR(s.origin.y, c.origin.y, 0.01f);
    Vec2 corner = s.ToWindow(s.size);
    EXPECT_NEAR(s.ToCanvas(corner).x, s.size.x, 0.01f) << "the two ways are inverse";
    // The empty window keeps scale 1 and so a corner at x 1080, which the max allows for.
    EXPECT_LE(corner.x, std::max(c.window.x, 1080.0f) + 0.01f) << "the column stays inside the window";
}

INSTANTIATE_TEST_SUITE_P(Windows, CanvasScalingTable,
                         ::testing::Values(ScalingCase{{540, 960}, 0.5f, {1080, 1920}, {0, 0}},
                                           ScalingCase{{1080, 1920}, 1, {1080, 1920}, {0, 0}},
                                           ScalingCase{{1920, 1080}, 0.5625f, {1080, 1920}, {656.25f, 0}},
                                           ScalingCase{{1280, 720}, 0.375f, {1080, 1920}, {437.5f, 0}},
                                           ScalingCase{{1080, 2400}, 1, {1080, 2400}, {0, 0}},
                                           ScalingCase{{0, 0}, 1, {1080, 1920}, {0, 0}}));

using CanvasInWindow = test::UiFixture;

// A wide window shows the interface as a portrait column at its full height in the middle: centre and
// corner widgets keep to the column, and only backdrops (stretched all the way up to the canvas) span the
// whole window; a backdrop's own text and children still keep to the column.
TEST_F(CanvasInWindow, LandscapeWindowShowsAColumnAndBackdropsCoverAll) {
    GameObject& guard = GameObject::Create("Guard", &canvasObject);
    guard.AddComponent<RectTransform>().Stretch();
    GameObject& caption = GameObject::Create("Caption", &guard);
    caption.AddComponent<RectTransform>().Stretch();
    GameObject& inset = GameObject::Create("Inset", &canvasObject);
    inset.AddComponent<RectTransform>().Stretch(0, 0, 0, 240);
    GameObject& centre = GameObject::Create("Centre", &canvasObject);
    centre.AddComponent<RectTransform>().sizeDelta = {1080, 1920};
    GameObject& corner = GameObject::Create("Corner", &canvasObject);
    auto& cornerRect = corner.AddComponent<RectTransform>();
    cornerRect.anchorMin = cornerRect.anchorMax = cornerRect.pivot = {1, 1};

    UiTree tree = UiTree::Collect(world, {1920, 1080});
    // The tree is captured by reference, so the same lambda reads the new tree after the
    // reassignment below.
    auto node = [&](const GameObject& o) { return tree.nodes()[tree.IndexOf(o)]; };
    test::ExpectRect(node(guard).rect, {0, 0, 1920, 1080});
    // A node's rect is the area it covers, its layout the area its children are placed in. They
    // differ for a backdrop, whose layout stays the column.
    test::ExpectRect(node(guard).layout, {656.25f, 0, 607.5f, 1080});
    test::ExpectRect(node(caption).rect, {0, 0, 1920, 1080}, "a backdrop in a backdrop");
    test::ExpectRect(node(caption).layout, {656.25f, 0, 607.5f, 1080});
    // The bottom margin of 240 units is 135 pixels, which leaves 1080 - 135 = 945.
    test::ExpectRect(node(inset).rect, {656.25f, 0, 607.5f, 945}, "a margin makes it a panel of the column");
    test::ExpectRect(node(centre).rect, {656.25f, 0, 607.5f, 1080});
    // The column ends at 656.25 + 607.5 = 1263.75, and the default size of 100 units is 56.25
    // pixels.
    test::ExpectRect(node(corner).rect, {1207.5f, 1023.75f, 56.25f, 56.25f});

    tree = UiTree::Collect(world, {540, 960});
    test::ExpectRect(node(guard).rect, {0, 0, 540, 960});
    test::ExpectRect(node(centre).rect, {0, 0, 540, 960});
    test::ExpectRect(node(corner).rect, {490, 910, 50, 50});
}

}  // namespace
}  // namespace yuki
