#pragma once

#include <vector>

#include "game/foundation/Records.h"
#include "game/inventory/InventoryContent.h"

namespace yuki {

class GameObject;
class ZoomPanel;

// The zoomed item view: its placement point in front of `camera`; one hidden
// template per zoom object that the items name, each with a rotater that turns
// it about the placement point, what `inventory` writes on it and, when its zoomed events name it, a tap box
// over its model that starts them; the view's panel with its close button under `canvas`; and the two
// 45-degree turn buttons and the turn-over button (shown for the two-sided items) in `turnButtons`, the group
// the bottom buttons show while the view is open (none: the panel holds them).
ZoomPanel& BuildZoomPanel(GameObject& canvas, GameObject& camera, const ItemDataBase& items,
                          const InventoryContent& inventory, GameObject* turnButtons);

}  // namespace yuki
