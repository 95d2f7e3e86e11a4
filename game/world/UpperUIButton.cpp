/*
 * Lays a left-aligned strip for buttons along the top of the canvas and hands it to the new
 * component through upperUIButton.
 */
#include "game/world/UpperUIButton.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace yuki {

namespace {

// Reference canvas units: the clock keeps the top right corner.
constexpr float kMargin = 24;
constexpr float kTop = 40;
constexpr float kHeight = 160;
constexpr float kClockWidth = 420;

}  // namespace

UpperUIButton& BuildUpperUIButton(GameObject& canvas) {
    auto& upper = GameObject::Create("UpperUIButton", &canvas).AddComponent<UpperUIButton>();
    GameObject& strip = GameObject::Create("UpperButtons", &canvas);
    auto& rect = strip.AddComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0, 0};
    rect.anchoredPosition = {kMargin, kTop};
    // The anchors span the canvas, so this is added to its width: on a canvas 1080 wide the strip
    // is 636, from 24 to 660, leaving 420 for the clock.
    rect.sizeDelta = {-(kMargin + kClockWidth), kHeight};
    auto& layout = strip.AddComponent<HorizontalLayoutGroup>();
    layout.spacing = kMargin;
    layout.childAlignment = TextAnchor::MiddleLeft;
    upper.upperUIButton = &strip;
    return upper;
}

}  // namespace yuki
