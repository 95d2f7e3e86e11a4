#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

namespace yuki {

class RectTransform;

struct Padding {
    float left = 0, top = 0, right = 0, bottom = 0;
};

// Places the active children of its object that have a RectTransform, in
// sibling order, inside its rectangle less the padding. The children keep
// their pivots; their anchors become a point at the parent's top-left corner.
// childAlignment places the block of children when it is smaller than the
// space. With fitToChildren the group also sizes its own object along its
// growing axis to hold them (a scroll view's content).
class LayoutGroup : public Component {
  public:
    Padding padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;
    bool fitToChildren = false;

    // Places the children in `rect`, this object's rectangle; true when any child moved.
    virtual bool Arrange(const Rect& rect) const = 0;
    // The axis that fitToChildren sizes: 0 for x, 1 for y.
    virtual int growAxis() const = 0;
    // The size along GrowAxis that holds the children of an object whose rectangle is `rect`.
    virtual float FittedSize(const Rect& rect) const = 0;

  protected:
    std::vector<RectTransform*> layoutChildren() const;
    Rect contentRect(const Rect& rect) const;
    // Moves a child to `target`; true when that changed it.
    static bool put(RectTransform& child, const Rect& target, const Rect& rect);
};

// Children in a row (axis 0) or a column (axis 1), each at its own size along
// the row; across it each keeps its size or, with stretchChildren, fills the space.
class StackLayoutGroup : public LayoutGroup {
  public:
    float spacing = 0;
    bool stretchChildren = false;

    bool Arrange(const Rect& rect) const override;
    int growAxis() const override { return _axis; }
    float FittedSize(const Rect& rect) const override;

  protected:
    explicit StackLayoutGroup(int axis) : _axis(axis) {}

  private:
    float axisTotal(const std::vector<RectTransform*>& children, Vec2 parentSize) const;
    int _axis;
};

class HorizontalLayoutGroup : public StackLayoutGroup {
  public:
    HorizontalLayoutGroup() : StackLayoutGroup(0) {}
    std::unique_ptr<Component> Clone() const override {
        return std::make_unique<HorizontalLayoutGroup>(*this);
    }
};

class VerticalLayoutGroup : public StackLayoutGroup {
  public:
    VerticalLayoutGroup() : StackLayoutGroup(1) {}
    std::unique_ptr<Component> Clone() const override { return std::make_unique<VerticalLayoutGroup>(*this); }
};

// Children in cells of one size, row by row from the top left. The number of
// columns is fixed, follows from a fixed number of rows, or is as many as fit.
class GridLayoutGroup : public LayoutGroup {
  public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vec2 cellSize{100, 100};
    Vec2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<GridLayoutGroup>(*this); }
    bool Arrange(const Rect& rect) const override;
    int growAxis() const override { return 1; }
    float FittedSize(const Rect& rect) const override;
    int Columns(const Rect& rect, int childCount) const;
};

}  // namespace yuki
