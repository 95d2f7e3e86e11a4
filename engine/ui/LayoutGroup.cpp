/*
 * Computes where a layout group's children go, in a single line or in a grid. Arrange collects the
 * children, measures the block they form, offsets it within the padded content by the alignment
 * fraction, and places each child through put. FittedSize repeats the same measurement without
 * moving anything, so both must count sizes and gaps alike.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace yuki {

namespace {

float& AlongRef(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Along(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
float AlignFraction(TextAnchor a, int axis) {
    return axis == 0 ? HorizontalFraction(a) : VerticalFraction(a);
}

}  // namespace

std::vector<RectTransform*> LayoutGroup::layoutChildren() const {
    std::vector<RectTransform*> children;
    for (const auto& child : gameObject().children())
        if (auto* rect = child->GetComponent<RectTransform>(); rect && InUi(*child)) children.push_back(rect);
    return children;
}

// The size stops at zero: a width of 30 with 20 of padding on both sides gives 0, not -10.
Rect LayoutGroup::contentRect(const Rect& rect) const {
    return {rect.x + padding.left, rect.y + padding.top,
            std::max(0.0f, rect.width - padding.left - padding.right),
            std::max(0.0f, rect.height - padding.top - padding.bottom)};
}

// Place rewrites the child's anchors, position and size, so they are saved first and compared
// afterwards to detect a change.
bool LayoutGroup::put(RectTransform& child, const Rect& target, const Rect& rect) {
    Vec2 anchorMin = child.anchorMin, anchorMax = child.anchorMax, position = child.anchoredPosition,
         size = child.sizeDelta;
    child.Place(target, rect);
    return !(anchorMin == child.anchorMin && anchorMax == child.anchorMax &&
             position == child.anchoredPosition && size == child.sizeDelta);
}

float StackLayoutGroup::axisTotal(const std::vector<RectTransform*>& children, Vec2 parentSize) const {
    float total = 0;
    for (const RectTransform* child : children) total += Along(child->SizeIn(parentSize), _axis);
    // Three children of 100 with spacing 10 take 320. The max keeps the unsigned count from
    // wrapping below zero when there are no children.
    return total + spacing * static_cast<float>(std::max<std::size_t>(children.size(), 1) - 1);
}

bool StackLayoutGroup::Arrange(const Rect& rect) const {
    std::vector<RectTransform*> children = layoutChildren();
    Rect content = contentRect(rect);
    int across = 1 - _axis;
    // With 500 of room, a total of 320 and a fraction of 0.5, the line starts 90 in. If the
    // children need more than the room, the difference is negative and a nonzero fraction moves
    // the start before the content's edge.
    float at =
        Along(content.position(), _axis) + (Along(content.size(), _axis) - axisTotal(children, rect.size())) *
                                               AlignFraction(childAlignment, _axis);
    bool moved = false;
    for (RectTransform* child : children) {
        // Measured against the full rectangle, not the padded content, just as axisTotal does;
        // otherwise the steps would not add up to the total.
        Vec2 size = child->SizeIn(rect.size());
        if (stretchChildren) AlongRef(size, across) = Along(content.size(), across);
        Vec2 position;
        AlongRef(position, _axis) = at;
        AlongRef(position, across) =
            Along(content.position(), across) +
            (Along(content.size(), across) - Along(size, across)) * AlignFraction(childAlignment, across);
        // The |= always evaluates put; a short-circuiting || would leave the children after the
        // first moved one unplaced.
        moved |= put(*child, {position.x, position.y, size.x, size.y}, rect);
        at += Along(size, _axis) + spacing;
    }
    return moved;
}

float StackLayoutGroup::FittedSize(const Rect& rect) const {
    float margins = _axis == 0 ? padding.left + padding.right : padding.top + padding.bottom;
    return margins + axisTotal(layoutChildren(), rect.size());
}

int GridLayoutGroup::Columns(const Rect& rect, int childCount) const {
    int count = std::max(1, constraintCount);
    switch (constraint) {
        case Constraint::FixedColumnCount:
            return count;
        case Constraint::FixedRowCount:
            // Rounds up: 7 children in 3 rows need 3 columns.
            return std::max(1, (childCount + count - 1) / count);
        case Constraint::Flexible:
            break;
    }
    float step = cellSize.x + spacing.x;
    // One extra gap is added because n cells have only n - 1 gaps. Width 340 with cells of 100 and
    // spacing 20 gives 360 / 120 = 3 columns.
    float room = contentRect(rect).width + spacing.x;
    return step > 0 ? std::max(1, static_cast<int>(room / step)) : 1;
}

bool GridLayoutGroup::Arrange(const Rect& rect) const {
    std::vector<RectTransform*> children = layoutChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return false;
    int columns = Columns(rect, n);
    // Two children in a five-column grid form a block two cells wide, so alignment acts on the
    // cells in use.
    int used = std::min(columns, n);
    int rows = (n + columns - 1) / columns;
    Vec2 block{used * cellSize.x + (used - 1) * spacing.x, rows * cellSize.y + (rows - 1) * spacing.y};
    Rect content = contentRect(rect);
    Vec2 origin{content.x + (content.width - block.x) * HorizontalFraction(childAlignment),
                content.y + (content.height - block.y) * VerticalFraction(childAlignment)};
    bool moved = false;
    for (int i = 0; i < n; ++i) {
        // With 3 columns, child 5 lands in column 2 of row 1, counting from zero. A partly filled
        // last row still starts at the block's left edge.
        Vec2 at{origin.x + (i % columns) * (cellSize.x + spacing.x),
                origin.y + (i / columns) * (cellSize.y + spacing.y)};
        moved |= put(*children[i], {at.x, at.y, cellSize.x, cellSize.y}, rect);
    }
    return moved;
}

// Columns depends on the width alone, so changing the height to this result does not alter the row
// count. Without children only the vertical padding remains.
float GridLayoutGroup::FittedSize(const Rect& rect) const {
    int n = static_cast<int>(layoutChildren().size());
    int rows = n == 0 ? 0 : (n + Columns(rect, n) - 1) / Columns(rect, n);
    return padding.top + padding.bottom + rows * cellSize.y + std::max(0, rows - 1) * spacing.y;
}

}  // namespace yuki
