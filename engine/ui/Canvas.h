#pragma once

#include "engine/core/Component.h"
#include "engine/ui/RectTransform.h"

namespace yuki {

// How a reference canvas meets a window. The scale is the smaller of the two
// window-to-reference ratios, so the whole reference layout is always on screen;
// the canvas then grows along the other axis to fill the window exactly
// ("expand"): corner-anchored widgets go to the window's corners and
// stretched ones (guards, faders) cover all of it.
struct CanvasScaling {
    float scale = 1;  // window pixels per canvas unit
    Vec2 size;        // the canvas in canvas units

    static CanvasScaling For(Vec2 window, Vec2 reference);
    Vec2 ToCanvas(Vec2 windowPoint) const { return windowPoint * (1 / scale); }
    Vec2 ToWindow(Vec2 canvasPoint) const { return canvasPoint * scale; }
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

    // The whole canvas as a placement whose mapping leads to `scale` units per canvas unit.
    RectPlacement RootPlacement(float scale) const;
    // The outermost canvas above `object` (or on it); nullptr outside every canvas.
    static Canvas* Of(const GameObject& object);

private:
    Vec2 _window = kReferenceSize;
};

}  // namespace yuki
