#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Rect.h"

namespace yuki {

// A child that takes part in layout, drawing and taps: shown, and not going at
// the end of this frame (a list rebuilt in one frame never shows its old rows).
inline bool InUi(const GameObject& child) { return child.activeSelf() && !child.destroyPending(); }

// Where a UI object sits in its parent's rectangle. Canvas units, origin at the
// top left, y down: anchor and pivot (0, 0) are the top-left corner, (1, 1) the
// bottom-right, and a positive anchoredPosition.y moves the object down.
//
// The anchors mark a box inside the parent (a point when min equals max);
// sizeDelta is what the rectangle adds to that box's size; the pivot is the
// point of the rectangle placed at the anchors' pivot-weighted point plus
// anchoredPosition. The Transform's localScale scales the object and its
// children about the pivot (pop-in animations); its position and rotation
// are not used by the UI.
class RectTransform : public ComponentOf<RectTransform> {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};

    // The rectangle in the space of a parent whose rectangle is `parent`.
    Rect LocalRect(const Rect& parent) const;
    Vec2 SizeIn(Vec2 parentSize) const;
    // Fills the parent with the given margins (canvas units).
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0);
    // A fixed size at one point of the parent: `point` is the anchor and the pivot alike ((0, 0) the top
    // left, (0.5, 0.5) the middle), and the object's own such point sits `offset` from the parent's.
    RectTransform& PinAt(Vec2 point, Vec2 offset, Vec2 size);
    // Pins the object to a fixed rectangle of its parent, keeping its pivot (used by layout groups).
    void Place(const Rect& inParent, const Rect& parent);
    // Sets the size along one axis (0 = x, 1 = y) whatever the anchors.
    void SetSizeAlong(int axis, float size, Vec2 parentSize);

    // The rectangle in its canvas, in canvas units, after the local scales above it;
    // empty when the object is not under an active canvas.
    Rect canvasRect() const;
};

// One object's place while walking a canvas: its rectangle in layout space and
// the mapping of that space to the canvas or to the window.
struct RectPlacement {
    Rect local;
    RectMapping mapping;

    Rect mapped() const { return mapping.Apply(local); }
    // The placement of `child` under this one; objects without a RectTransform fill their parent.
    // `pressScale` shrinks a held button about its centre, on top of its own scale.
    RectPlacement Child(const GameObject& child, float pressScale = 1) const;
};

}  // namespace yuki
