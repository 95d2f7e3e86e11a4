#pragma once

#include <string>
#include <variant>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace yuki {

class UiTree;
class World;
struct UiNode;

// What the renderer draws for the UI this frame, back to front. Rectangles
// are window pixels with the origin at the top left.
struct UiDrawList {
    // A filled rectangle; the colour already carries the canvas groups' alpha and any button tint.
    struct Quad {
        Rect rect;
        Color color;
        TextureHandle texture = 0;  // 0: plain colour
        Rect uv{0, 0, 1, 1};
        Rect clip;  // draw only inside this
    };

    // A text to lay out and draw. Sizes are canvas units; pixelScale turns them
    // into window pixels, so the layout box is rect's size divided by pixelScale.
    struct TextRun {
        Rect rect;
        Rect clip;
        std::string text;
        Color color;
        float fontSize = 40;  // the best-fit maximum when bestFit is set
        float pixelScale = 1;
        TextAnchor alignment = TextAnchor::UpperLeft;
        float lineSpacing = 1;
        bool bestFit = false;
        float minFontSize = 10;
        int visibleCharacters = -1;  // negative: all
        bool wrap = true;
    };

    using Item = std::variant<Quad, TextRun>;

    std::vector<Item> items;

    static UiDrawList Build(const World& world, Vec2 window);
    static UiDrawList From(const UiTree& tree);
    // The text of one node as it is laid out, drawn or not (scrolled away, faded out).
    static TextRun RunOf(const UiNode& node, const Text& text);
};

}  // namespace yuki
