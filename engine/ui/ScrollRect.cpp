/*
 * Scrolls by changing the content's anchoredPosition.y, with Clamp storing the viewport that
 * ScrollBy and scrolled later measure against.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace yuki {

void ScrollRect::OnCloned(const CloneMap& map) { content = map.Remap(content); }

void ScrollRect::ScrollBy(float delta) {
    if (!content) return;
    content->anchoredPosition.y += delta;
    // Before the first layout the viewport is unknown; the next layout clamps.
    if (!_viewport.empty()) Clamp(_viewport);
}

void ScrollRect::Clamp(const Rect& viewport) {
    _viewport = viewport;
    if (!content || content->gameObject().parent() != &gameObject()) return;
    Rect c = content->LocalRect(viewport);
    // For a viewport at y 0 with height 300 and content 500 high, lowest is -200, so content at
    // -250 is moved by +50. Shorter content gets lowest equal to viewport.y.
    float lowest = viewport.y - std::max(0.0f, c.height - viewport.height);
    content->anchoredPosition.y += std::clamp(c.y, lowest, viewport.y) - c.y;
}

float ScrollRect::scrolled() const {
    if (!content) return 0;
    return _viewport.y - content->LocalRect(_viewport).y;
}

}  // namespace yuki
