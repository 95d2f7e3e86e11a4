#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace yuki {

// Something a canvas draws in its RectTransform's rectangle. An enabled graphic
// with raycastTarget catches taps over its rectangle whatever its alpha, so a
// clear full-screen image is a tap guard.
class Graphic : public Component {
  public:
    Color color = Color::White();
    bool raycastTarget = true;
};

}  // namespace yuki
