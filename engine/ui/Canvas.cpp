/*
 * Fits a reference layout to a window and finds the canvas that an object belongs to.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace yuki {

CanvasScaling CanvasScaling::For(Vec2 window, Vec2 reference) {
    if (window.x <= 0 || window.y <= 0 || reference.x <= 0 || reference.y <= 0) return {1, reference, {}};
    // With reference 1080x1920, a 1920x1080 window gives scale 0.5625, size 1080x1920 and origin x
    // 656.25; a 1080x2400 window gives scale 1, size 1080x2400 and origin 0.
    float scale = std::min(window.x / reference.x, window.y / reference.y);
    Vec2 size{reference.x, window.y / scale};
    return {scale, size, {(window.x - size.x * scale) * 0.5f, 0}};
}

RectPlacement Canvas::rootPlacement() const {
    Vec2 size = scaling().size;
    return {Rect{0, 0, size.x, size.y}, RectMapping{}};
}

RectPlacement Canvas::windowPlacement() const {
    CanvasScaling s = scaling();
    return {Rect{0, 0, s.size.x, s.size.y}, RectMapping{s.origin, {s.scale, s.scale}}};
}

Canvas* Canvas::Of(const GameObject& object) {
    Canvas* outermost = nullptr;
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) outermost = c;
    return outermost;
}

}  // namespace yuki
