#include "engine/ui/UiDrawList.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiTree.h"

namespace yuki {

namespace {

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

Color Tint(const UiTree& tree, const GameObject& object) {
    auto* button = object.GetComponent<Button>();
    if (!button || !button->enabled()) return Color::White();
    if (!tree.Interactable(*button)) return button->disabledTint;
    return button->pressed() ? button->pressedTint : Color::White();
}

bool Visible(const Rect& rect, const UiNode& node, const Color& color) {
    return color.a > 0 && !Rect::Intersection(rect, node.clip).Empty();
}

}  // namespace

UiDrawList UiDrawList::Build(const World& world, Vec2 window) { return From(UiTree::Collect(world, window)); }

UiDrawList UiDrawList::From(const UiTree& tree) {
    UiDrawList list;
    for (const UiNode& node : tree.nodes()) {
        for (const auto& component : node.object->components()) {
            if (!component->enabled()) continue;
            if (auto* image = dynamic_cast<const Image*>(component.get())) {
                Color color = Multiply(image->color, Tint(tree, *node.object));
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
                if (!Visible(node.layout, node, color) || text->text.empty() || text->visibleCharacters == 0) continue;
                // Set in its place in the layout, also on a backdrop that spans the window.
                list.items.emplace_back(UiDrawList::TextRun{node.layout, node.clip, text->text, color,
                                                  text->bestFit ? text->bestFitMaxSize : text->fontSize, node.scale.y,
                                                  text->alignment, text->lineSpacing, text->bestFit,
                                                  text->bestFitMinSize, text->visibleCharacters});
            }
        }
    }
    return list;
}

}  // namespace yuki
