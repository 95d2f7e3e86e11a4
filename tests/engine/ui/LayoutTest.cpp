/*
 * Checks where layout groups put their children and how tall a fitted group grows. The tests build
 * a small tree on the fixture's canvas, run UiLayout::Apply and read the resulting canvas
 * rectangles through At. After a change to a group, a child or its active state, Apply has to run
 * again before the new rectangles are read.
 */
#include <gtest/gtest.h>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiLayout.h"
#include "tests/engine/ui/UiFixture.h"

namespace yuki {
namespace {

class Layout : public test::UiFixture {
  protected:
    Rect At(GameObject& o) { return o.GetComponent<RectTransform>()->canvasRect(); }
    GameObject& Child(GameObject& parent, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
        GameObject& o = GameObject::Create("Child", &parent);
        auto& rt = o.AddComponent<RectTransform>();
        rt.sizeDelta = size;
        rt.pivot = pivot;
        return o;
    }
};

TEST_F(Layout, VerticalStacksActiveChildrenWithPaddingAndSpacing) {
    GameObject& column = Widget("Column", {100, 100, 400, 1000});
    auto& group = column.AddComponent<VerticalLayoutGroup>();
    // The order is left, top, right, bottom. The inner width is 400 - 10 - 10 = 380 from x 110, so
    // a child 100 wide centred in it lands at x 250.
    group.padding = {10, 20, 10, 0};
    group.spacing = 5;
    group.childAlignment = TextAnchor::UpperCenter;
    GameObject& a = Child(column, {100, 50});
    GameObject& hidden = Child(column, {100, 500});
    GameObject& b = Child(column, {200, 80}, {0, 1});
    GameObject& c = Child(column, {380, 10});
    hidden.SetActive(false);
    UiLayout::Apply(canvas);

    test::ExpectRect(At(a), {250, 120, 100, 50});
    // 120 + 50 + 5 = 175: the inactive child takes neither its height nor a gap.
    test::ExpectRect(At(b), {200, 175, 200, 80}, "the pivot does not move the placed rectangle");
    test::ExpectRect(At(c), {110, 260, 380, 10});

    // The rows need 50 + 80 + 10 and two gaps of 5, 150 in all, so the stack now starts at 1100 -
    // 150 = 950.
    group.childAlignment = TextAnchor::LowerRight;
    group.stretchChildren = true;
    UiLayout::Apply(canvas);
    test::ExpectRect(At(a), {110, 950, 380, 50});
    test::ExpectRect(At(c), {110, 1090, 380, 10});

    Destroy(c);
    UiLayout::Apply(canvas);
    test::ExpectRect(At(a), {110, 965, 380, 50}, "a row going at the end of the frame no longer takes room");
}

TEST_F(Layout, HorizontalRowCentredInItsSpace) {
    GameObject& row = Widget("Row", {0, 0, 1000, 200});
    auto& group = row.AddComponent<HorizontalLayoutGroup>();
    group.spacing = 100;
    group.childAlignment = TextAnchor::MiddleCenter;
    GameObject& a = Child(row, {200, 100});
    GameObject& b = Child(row, {300, 200});
    // 200 + 100 + 300 = 600 leaves 400 of the width, half of it before the first child.
    UiLayout::Apply(canvas);
    test::ExpectRect(At(a), {200, 50, 200, 100});
    test::ExpectRect(At(b), {500, 0, 300, 200});
}

TEST_F(Layout, GridFillsRowsOfFixedColumnsFromTheTopLeft) {
    GameObject& board = Widget("Board", {0, 0, 1000, 1000});
    auto& grid = board.AddComponent<GridLayoutGroup>();
    grid.cellSize = {100, 50};
    grid.spacing = {10, 20};
    grid.padding = {5, 5, 0, 0};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 5;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 7; ++i) cells.push_back(&Child(board, {1, 1}));
    UiLayout::Apply(canvas);
    test::ExpectRect(At(*cells[0]), {5, 5, 100, 50});
    test::ExpectRect(At(*cells[4]), {445, 5, 100, 50});
    test::ExpectRect(At(*cells[6]), {115, 75, 100, 50});

    // Nine columns take 9 * 100 + 8 * 10 = 980 of the 995 beside the padding; a tenth would need
    // 1090. Cell 6 thus moves up to the first row, at 5 + 6 * 110.
    grid.constraint = GridLayoutGroup::Constraint::Flexible;
    UiLayout::Apply(canvas);
    test::ExpectRect(At(*cells[6]), {665, 5, 100, 50}, "as many columns as fit: nine");
}

TEST_F(Layout, FittedContentHoldsItsRowsEvenInsideAnotherFittedGroup) {
    GameObject& outer = Widget("Outer", {0, 0, 600, 10});
    auto& outerGroup = outer.AddComponent<VerticalLayoutGroup>();
    outerGroup.fitToChildren = true;
    GameObject& inner = Child(outer, {600, 10});
    auto& innerGroup = inner.AddComponent<VerticalLayoutGroup>();
    innerGroup.fitToChildren = true;
    innerGroup.spacing = 10;
    innerGroup.padding.bottom = 5;
    for (int i = 0; i < 3; ++i) Child(inner, {100, 100});
    GameObject& after = Child(outer, {600, 40});
    UiLayout::Apply(canvas);
    // Three rows, two gaps and the bottom padding make 300 + 20 + 5. This height must be settled
    // before the outer group places the next child and sizes itself to 325 + 40.
    EXPECT_FLOAT_EQ(At(inner).height, 325);
    EXPECT_FLOAT_EQ(At(after).y, 325);
    EXPECT_FLOAT_EQ(At(outer).height, 365);
}

}  // namespace
}  // namespace yuki
