#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace yuki {

// How a reference canvas meets a window. The scale is the smaller of the two
// window-to-reference ratios, so the whole reference layout is always on screen.
// In a window wider than the reference the canvas is a column of the reference's
// width at the window's full height, in the middle; the 3D view fills the sides.
// In a taller one the canvas grows downwards to fill the window ("expand"):
// bottom-anchored widgets go to the window's bottom edge. Backdrops (objects
// stretched over the whole canvas, like guards and faders) are drawn and catch
// taps over the whole window either way (see UiNode::rect).
struct CanvasScaling {
    float scale = 1;  // window pixels per canvas unit
    Vec2 size;        // the canvas in canvas units
    Vec2 origin;      // the canvas's top-left corner in window pixels

    static CanvasScaling For(Vec2 window, Vec2 reference);
    Vec2 ToCanvas(Vec2 windowPoint) const { return (windowPoint - origin) * (1 / scale); }
    Vec2 ToWindow(Vec2 canvasPoint) const { return origin + canvasPoint * scale; }
};

// The root of a UI tree. Canvases draw in ascending sortOrder (scene order
// among equals), after the world. A Canvas below another Canvas is not a
// root of its own: its objects belong to the outer canvas.
class Canvas : public ComponentOf<Canvas> {
  public:
    static constexpr Vec2 kReferenceSize{1080, 1920};

    Vec2 referenceSize = kReferenceSize;
    int sortOrder = 0;

    // The window this canvas is shown in; the drawing and the tap routing keep it current.
    void SetWindowSize(Vec2 window) { _window = window; }
    Vec2 windowSize() const { return _window; }
    CanvasScaling scaling() const { return CanvasScaling::For(_window, referenceSize); }

    // The whole canvas as a placement in canvas units (layout, CanvasRect).
    RectPlacement rootPlacement() const;
    // The same placed in the window: its mapping leads to window pixels.
    RectPlacement windowPlacement() const;
    // The outermost canvas above `object` (or on it); nullptr outside every canvas.
    static Canvas* Of(const GameObject& object);

  private:
    Vec2 _window = kReferenceSize;
};

}  // namespace yuki
