/*
 * Takes a snapshot of the UI as one flat array that drawing and tapping can share. Collect sorts
 * the root canvases, lays out each one and has Walk append its objects, so a parent sits at a
 * lower index than its children and its inherited state is ready when they need it. Lookups then
 * use the object-to-index map or climb the parent indices. Nodes hold plain pointers, so a tree
 * must not be used after its objects are gone.
 */
#include "engine/ui/UiTree.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiLayout.h"

namespace yuki {

namespace {

// A disabled graphic, or one with raycastTarget off, lets the tap fall through to nodes further
// down.
bool CatchesTaps(const GameObject& object) {
    for (const auto& c : object.components())
        if (auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->enabled() && g->raycastTarget)
            return true;
    return false;
}

std::vector<Canvas*> RootCanvases(const World& world) {
    std::vector<Canvas*> found;
    for (const auto& root : world.roots())
        for (Canvas* c : root->GetComponentsInChildren<Canvas>())
            if (c->enabled() && Canvas::Of(c->gameObject()) == c && !c->gameObject().destroyPending())
                found.push_back(c);
    // Stable, so canvases with equal sortOrder keep the order they were found in and do not swap
    // places between frames.
    std::stable_sort(found.begin(), found.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return found;
}

// Stretched over the whole of its parent, margins and offset zero; an object without a
// RectTransform fills its parent too.
bool FillsParent(const GameObject& object) {
    const auto* r = object.GetComponent<RectTransform>();
    // Compared exactly: even an offset of 0.01 makes the object an ordinary one that stays in its
    // layout place.
    return !r || (r->anchorMin == Vec2{0, 0} && r->anchorMax == Vec2{1, 1} && r->sizeDelta == Vec2{0, 0} &&
                  r->anchoredPosition == Vec2{0, 0});
}

}  // namespace

struct UiTree::Walk {
    UiTree& tree;
    Rect window;

    void Visit(GameObject& object, const RectPlacement& placement, int parent, const Rect& clip) {
        UiNode node;
        node.object = &object;
        node.parent = parent;
        node.layout = placement.mapped();
        // The canvas's own object is the whole canvas, whatever its RectTransform says.
        node.backdrop = parent < 0 || (tree._nodes[parent].backdrop && FillsParent(object));
        node.rect = node.backdrop ? window : node.layout;
        node.clip = clip;
        node.scale = placement.mapping.scale;
        if (parent >= 0) {
            // This reference is valid only until the push_back below, which may move the array.
            // That is why the children receive an index and not a reference.
            const UiNode& up = tree._nodes[parent];
            node.alpha = up.alpha;
            node.interactable = up.interactable;
            node.blocksRaycasts = up.blocksRaycasts;
        }
        if (auto* group = object.GetComponent<CanvasGroup>(); group && group->enabled()) {
            // Alphas multiply down the tree: 0.5 inside 0.5 gives 0.25. The two flags can only be
            // switched off on the way down, so an inner group cannot enable what an outer one
            // disabled.
            node.alpha *= Clamp01(group->alpha);
            node.interactable = node.interactable && group->interactable;
            node.blocksRaycasts = node.blocksRaycasts && group->blocksRaycasts;
        }
        int index = static_cast<int>(tree._nodes.size());
        tree._nodes.push_back(node);
        tree._index[&object] = index;
        auto* scroll = object.GetComponent<ScrollRect>();
        // Narrows the clip for the descendants, not for the scroll object itself. It uses the
        // layout rectangle, so a backdrop's content does not spread over the whole window.
        Rect inner = scroll && scroll->enabled() ? Rect::Intersection(clip, node.layout) : clip;
        for (const auto& child : object.children()) {
            if (!InUi(*child)) continue;
            auto* button = child->GetComponent<Button>();
            // Goes into the button's own placement, from which its children are placed, so the
            // label scales together with the button.
            float pressed = button && button->enabled() && button->pressed() ? button->pressedScale : 1;
            Visit(*child, placement.Child(*child, pressed), index, inner);
        }
    }
};

UiTree UiTree::Collect(const World& world, Vec2 window) {
    UiTree tree;
    tree._canvases = RootCanvases(world);
    Walk walk{tree, Rect{0, 0, window.x, window.y}};
    for (Canvas* canvas : tree._canvases) {
        // The order matters: the canvas learns the window size, layout settles the rectangles, and
        // then Visit copies them. Later changes do not show in this tree.
        canvas->SetWindowSize(window);
        UiLayout::Apply(*canvas);
        walk.Visit(canvas->gameObject(), canvas->windowPlacement(), -1, walk.window);
    }
    return tree;
}

int UiTree::IndexOf(const GameObject& object) const {
    auto it = _index.find(&object);
    return it == _index.end() ? -1 : it->second;
}

int UiTree::Raycast(Vec2 windowPoint) const {
    for (int i = static_cast<int>(_nodes.size()) - 1; i >= 0; --i) {
        const UiNode& node = _nodes[i];
        // The clip test refuses an object scrolled out of its viewport although its rectangle
        // contains the point. The component scan comes last, after the cheaper tests.
        if (node.blocksRaycasts && node.rect.Contains(windowPoint) && node.clip.Contains(windowPoint) &&
            CatchesTaps(*node.object))
            return i;
    }
    return -1;
}

template <class T>
T* UiTree::ancestorOf(int node) const {
    // Starts at the node itself. A node of -1, as from a Raycast that hit nothing, skips the loop
    // and gives null.
    for (int i = node; i >= 0; i = _nodes[i].parent)
        if (auto* c = _nodes[i].object->GetComponent<T>(); c && c->enabled()) return c;
    return nullptr;
}

Button* UiTree::ButtonAt(int node) const { return ancestorOf<Button>(node); }
ScrollRect* UiTree::ScrollAt(int node) const { return ancestorOf<ScrollRect>(node); }

bool UiTree::Interactable(const Button& button) const {
    int i = IndexOf(button.gameObject());
    return i >= 0 && button.enabled() && button.interactable && _nodes[i].interactable;
}

}  // namespace yuki
