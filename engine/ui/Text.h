#pragma once

#include <string>

#include "engine/ui/Graphic.h"

namespace yuki {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// 0, 0.5 or 1: where an anchor sits across and down its box.
constexpr float HorizontalFraction(TextAnchor a) { return static_cast<int>(a) % 3 * 0.5f; }
constexpr float VerticalFraction(TextAnchor a) { return static_cast<int>(a) / 3 * 0.5f; }

// A UTF-8 string drawn in its rectangle, wrapped at the rectangle's width.
// Sizes are in canvas units. Labels do not catch taps unless asked to, so a
// caption never hides the button or the world behind it.
class Text : public Graphic {
  public:
    Text() { raycastTarget = false; }

    std::string text;
    float fontSize = 40;
    TextAnchor alignment = TextAnchor::UpperLeft;
    float lineSpacing = 1;
    // Best fit: the largest size from bestFitMaxSize down to bestFitMinSize that fits the rectangle.
    bool bestFit = false;
    float bestFitMinSize = 10;
    float bestFitMaxSize = 40;
    // Off for a caption that must stay on one line: best fit then shrinks it to the width instead.
    bool wrap = true;
    // Code points shown from the start, for text typed out over frames; negative shows all.
    int visibleCharacters = -1;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Text>(*this); }
};

}  // namespace yuki
