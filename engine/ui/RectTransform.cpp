/*
 * Turns a parent's rectangle plus anchors, pivot and offsets into a child's rectangle, and works
 * backwards from a wanted size or place to those fields. SizeIn feeds LocalRect, which
 * RectPlacement::Child applies one level at a time while gathering scales. canvasRect repeats that
 * step from the canvas down to this object.
 */
#include "engine/ui/RectTransform.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace yuki {

Vec2 RectTransform::SizeIn(Vec2 parentSize) const {
    return {(anchorMax.x - anchorMin.x) * parentSize.x + sizeDelta.x,
            (anchorMax.y - anchorMin.y) * parentSize.y + sizeDelta.y};
}

Rect RectTransform::LocalRect(const Rect& parent) const {
    Vec2 low{parent.x + parent.width * anchorMin.x, parent.y + parent.height * anchorMin.y};
    Vec2 high{parent.x + parent.width * anchorMax.x, parent.y + parent.height * anchorMax.y};
    Vec2 size = SizeIn(parent.size());
    // In a 200 wide parent at x 0, centred anchors and pivot with a sizeDelta.x of 100 put the
    // pivot at 100 and the left edge at 50.
    Vec2 pivotAt{Lerp(low.x, high.x, pivot.x) + anchoredPosition.x,
                 Lerp(low.y, high.y, pivot.y) + anchoredPosition.y};
    return {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
}

void RectTransform::Stretch(float left, float top, float right, float bottom) {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {-(left + right), -(top + bottom)};
    // With margins 10 and 30, pivot 0.5 and a parent 200 wide, the width is 160 and the offset
    // -10, so the left edge lands at 90 - 80 = 10. Changing the pivot afterwards shifts the
    // margins.
    anchoredPosition = {left * (1 - pivot.x) - right * pivot.x, top * (1 - pivot.y) - bottom * pivot.y};
}

RectTransform& RectTransform::PinAt(Vec2 point, Vec2 offset, Vec2 size) {
    anchorMin = anchorMax = pivot = point;
    anchoredPosition = offset;
    sizeDelta = size;
    return *this;
}

void RectTransform::Place(const Rect& inParent, const Rect& parent) {
    anchorMin = anchorMax = {0, 0};
    sizeDelta = inParent.size();
    anchoredPosition = {inParent.x - parent.x + inParent.width * pivot.x,
                        inParent.y - parent.y + inParent.height * pivot.y};
}

void RectTransform::SetSizeAlong(int axis, float size, Vec2 parentSize) {
    if (axis == 0)
        sizeDelta.x = size - (anchorMax.x - anchorMin.x) * parentSize.x;
    else
        sizeDelta.y = size - (anchorMax.y - anchorMin.y) * parentSize.y;
}

Rect RectTransform::canvasRect() const {
    const Canvas* canvas = Canvas::Of(gameObject());
    if (!canvas) return {};
    std::vector<const GameObject*> chain;
    // Gathered from the object upwards but applied in reverse, because Child needs the parent's
    // placement first.
    for (const GameObject* o = &gameObject(); o != &canvas->gameObject(); o = o->parent()) chain.push_back(o);
    RectPlacement placement = canvas->rootPlacement();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) placement = placement.Child(**it);
    return placement.mapped();
}

RectPlacement RectPlacement::Child(const GameObject& child, float pressScale) const {
    const auto* rect = child.GetComponent<RectTransform>();
    Rect childRect = rect ? rect->LocalRect(local) : local;
    Vec2 pivot = rect ? rect->pivot : Vec2{0.5f, 0.5f};
    Vec2 pivotAt{childRect.x + childRect.width * pivot.x, childRect.y + childRect.height * pivot.y};
    Vec3 s = child.transform().localScale;
    // Scale goes into the mapping only; childRect stays unscaled, so descendants are laid out in
    // unscaled units.
    RectMapping scaled = mapping.ScaledAbout(pivotAt, {s.x, s.y});
    return {childRect,
            pressScale == 1 ? scaled : scaled.ScaledAbout(childRect.Center(), {pressScale, pressScale})};
}

}  // namespace yuki
