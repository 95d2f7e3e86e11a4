/*
 * Settles sizes and places in one canvas by walking down from the root, giving a child the
 * rectangle that its parent's layout left it. Children fitted to their own content are resized
 * first, then the group arranges them, then scrolling is clamped. Each walk reports whether
 * anything moved, which decides if another follows.
 */
#include "engine/ui/UiLayout.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

namespace yuki {

namespace {

template <class T>
T* Live(const GameObject& object) {
    T* c = object.GetComponent<T>();
    return c && c->enabled() ? c : nullptr;
}

bool FitChildren(const GameObject& object, const Rect& rect) {
    bool changed = false;
    for (const auto& child : object.children()) {
        auto* rt = child->GetComponent<RectTransform>();
        auto* group = Live<LayoutGroup>(*child);
        if (!InUi(*child) || !rt || !group || !group->fitToChildren) continue;
        Rect current = rt->LocalRect(rect);
        int axis = group->growAxis();
        float size = group->FittedSize(current);
        // Differences under 0.001 count as settled; otherwise rounding noise could keep reporting
        // changes and use up the passes.
        if (std::fabs((axis == 0 ? current.width : current.height) - size) < 1e-3f) continue;
        rt->SetSizeAlong(axis, size, rect.size());
        changed = true;
    }
    return changed;
}

bool Pass(const GameObject& object, const Rect& rect) {
    bool changed = FitChildren(object, rect);
    if (auto* group = Live<LayoutGroup>(object)) changed |= group->Arrange(rect);
    // Clamping is not counted as a change, so it cannot cause another pass by itself.
    if (auto* scroll = Live<ScrollRect>(object)) scroll->Clamp(rect);
    for (const auto& child : object.children()) {
        if (!InUi(*child)) continue;
        auto* rt = child->GetComponent<RectTransform>();
        changed |= Pass(*child, rt ? rt->LocalRect(rect) : rect);
    }
    return changed;
}

}  // namespace

void UiLayout::Apply(const Canvas& canvas) {
    Rect whole = canvas.rootPlacement().local;
    for (int pass = 0; pass < kMaxPasses; ++pass)
        if (!Pass(canvas.gameObject(), whole)) break;
}

}  // namespace yuki
