#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace yuki {

CanvasScaling CanvasScaling::For(Vec2 window, Vec2 reference) {
    if (window.x <= 0 || window.y <= 0 || reference.x <= 0 || reference.y <= 0) return {1, reference};
    float scale = std::min(window.x / reference.x, window.y / reference.y);
    return {scale, window * (1 / scale)};
}

RectPlacement Canvas::RootPlacement(float scale) const {
    Vec2 size = scaling().size;
    return {Rect{0, 0, size.x, size.y}, RectMapping{{}, {scale, scale}}};
}

Canvas* Canvas::Of(const GameObject& object) {
    Canvas* outermost = nullptr;
    for (const GameObject* o = &object; o; o = o->parent())
        if (auto* c = o->GetComponent<Canvas>()) outermost = c;
    return outermost;
}

}  // namespace yuki
