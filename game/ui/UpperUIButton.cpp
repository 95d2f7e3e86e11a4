#include "game/ui/UpperUIButton.h"

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace yuki {

UpperUIButton& BuildUpperUIButton(GameObject& canvas) {
    auto& upper = GameObject::Create("UpperUIButton", &canvas).AddComponent<UpperUIButton>();
    GameObject& strip = GameObject::Create("UpperButtons", &canvas);
    auto& rect = strip.AddComponent<RectTransform>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0, 0};
    rect.anchoredPosition = {kUpperRowMargin, kUpperRowTop};
    // The clock's plate keeps the top right corner.
    rect.sizeDelta = {-(2 * kUpperRowMargin + kUpperRowSpacing + kClockPlateWidth), kUpperRowHeight};
    auto& layout = strip.AddComponent<HorizontalLayoutGroup>();
    layout.spacing = kUpperRowSpacing;
    layout.childAlignment = TextAnchor::MiddleLeft;
    upper.upperUIButton = &strip;
    return upper;
}

Button& FitUpperButton(Button& button, float width) {
    if (auto* rect = button.gameObject().GetComponent<RectTransform>())
        rect->sizeDelta = {width, kUpperRowHeight};
    // Whole pixels per glyph make a caption a pixel or two wider in some windows than the row's units
    // say: it shrinks by those pixels rather than wrap (ヒン/ト).
    for (Text* caption : button.gameObject().GetComponentsInChildren<Text>()) {
        caption->fontSize = kUpperCaptionSize;
        caption->bestFit = true;
        caption->bestFitMaxSize = kUpperCaptionSize;
        caption->bestFitMinSize = kUpperCaptionMinSize;
        caption->wrap = false;
    }
    return button;
}

}  // namespace yuki
