/*
 * Flattens a collected UiTree into quads and text runs, walking the nodes in tree order and each
 * node's components in their own order, which becomes the paint order. Colours are final when
 * stored: tint and group alpha are multiplied in here, and items that would show nothing are left
 * out.
 */
#include "engine/ui/UiDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTree.h"

namespace yuki {

namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// A held button darkens its whole face, the images below it too (a slot's tile, a row's inner panel), so
// every button shows that it was pressed; a disabled one greys its own image.
Color Tint(const UiTree& tree, int node) {
    const GameObject& object = *tree.nodes()[node].object;
    // A disabled button is handled first and for its own node only; images below it fall through
    // to white, which leaves their colour unchanged in Multiply.
    auto* own = object.GetComponent<Button>();
    if (own && own->enabled() && !tree.Interactable(*own)) return own->disabledTint;
    Button* button = tree.ButtonAt(node);
    if (!button || !tree.Interactable(*button)) return Color::White();
    return button->pressed() ? button->pressedTint : Color::White();
}

// Fully transparent or wholly clipped items are dropped; a partly clipped one stays, with its clip
// passed on.
bool Visible(const Rect& rect, const UiNode& node, const Color& color) {
    return color.a > 0 && !Rect::Intersection(rect, node.clip).empty();
}

}  // namespace

UiDrawList UiDrawList::Build(const World& world, Vec2 window) { return From(UiTree::Collect(world, window)); }

// Carries the text's own colour without the group's alpha; From replaces it with the faded one.
UiDrawList::TextRun UiDrawList::RunOf(const UiNode& node, const Text& text) {
    // Set in its place in the layout, also on a backdrop that spans the window.
    return {node.layout,
            node.clip,
            text.text,
            text.color,
            text.bestFit ? text.bestFitMaxSize : text.fontSize,
            node.scale.y,
            text.alignment,
            text.lineSpacing,
            text.bestFit,
            text.bestFitMinSize,
            text.visibleCharacters,
            text.wrap};
}

UiDrawList UiDrawList::From(const UiTree& tree) {
    UiDrawList list;
    for (int index = 0; index < static_cast<int>(tree.nodes().size()); ++index) {
        const UiNode& node = tree.nodes()[index];
        for (const auto& component : node.object->components()) {
            if (!component->enabled()) continue;
            if (auto* image = dynamic_cast<const Image*>(component.get())) {
                Color color = Multiply(image->color, Tint(tree, index));
                // Group alpha comes on top of the image's and the tint's: 0.5 in a group at 0.5,
                // with an opaque tint, ends at 0.25.
                color.a *= node.alpha;
                if (!Visible(node.rect, node, color)) continue;
                UiDrawList::Quad quad{node.rect, color, 0, {0, 0, 1, 1}, node.clip};
                if (image->sprite) {
                    quad.texture = image->sprite->texture;
                    quad.uv = image->sprite->uv;
                }
                list.items.emplace_back(quad);
            } else if (auto* text = dynamic_cast<const Text*>(component.get())) {
                Color color = text->color;
                color.a *= node.alpha;
                // Tested against the layout rectangle, because that is where RunOf places the
                // text. A count of 0 shows nothing, while a negative one passes and shows all.
                if (!Visible(node.layout, node, color) || text->text.empty() || text->visibleCharacters == 0)
                    continue;
                TextRun run = RunOf(node, *text);
                run.color = color;
                list.items.emplace_back(std::move(run));
            }
        }
    }
    return list;
}

}  // namespace yuki
