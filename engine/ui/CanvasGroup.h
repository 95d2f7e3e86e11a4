#pragma once

#include "engine/core/Component.h"

namespace yuki {

// Fades and locks a whole UI subtree. Alphas multiply down the tree; one group
// that is not interactable (or does not block raycasts) anywhere above an
// object makes it so. Alpha never changes what catches taps: a clear fader
// still blocks them while it is shown.
class CanvasGroup : public ComponentOf<CanvasGroup> {
  public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}  // namespace yuki
