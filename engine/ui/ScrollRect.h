#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Rect.h"

namespace yuki {

class RectTransform;

// A viewport that shows part of a taller content and scrolls it vertically by
// dragging. `content` must be a direct child of the viewport's object. The
// viewport clips what is drawn and tapped below it to its rectangle.
class ScrollRect : public ComponentOf<ScrollRect> {
  public:
    RectTransform* content = nullptr;

    void OnCloned(const CloneMap& map) override;
    // Moves the content down by `delta` layout units (negative: up), within range.
    void ScrollBy(float delta);
    // Keeps the content's top between the viewport's top and the point where the
    // content's bottom meets the viewport's bottom; content shorter than the
    // viewport stays at the top. `viewport` is this object's layout rectangle.
    void Clamp(const Rect& viewport);
    // How far the content is scrolled down from its top position, in layout units.
    float scrolled() const;

  private:
    Rect _viewport;
};

}  // namespace yuki
