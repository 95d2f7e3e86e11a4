#pragma once

#include <cstdint>
#include <vector>

#include "game/foundation/Records.h"
#include "game/inventory/InventoryContent.h"

namespace yuki {

class BottomUIButton;
class Button;
class GameObject;
class ItemBox;
class ItemGenerator;
class RequiredItemBox;

// The item catalogue on an object of its own under `parent` (or at the scene roots).
ItemGenerator& BuildItemGenerator(ItemDataBase itemDataBase, GameObject* parent = nullptr);

// The inventory bar across the bottom of the portrait screen, above the banner's strip:
// `slotOfNum` square slots in rows of eight, made from one hidden template, each a button
// with its picture, its selection frame and a caption for items without a sprite.
ItemBox& BuildItemBox(GameObject& canvas, std::int32_t slotOfNum);

// How far up from the bottom edge the largest bar reaches, the banner's strip included:
// buttons placed above it never hide a slot.
float InventoryBarReach();
// The field's arrows (world), placed above the largest bar.
BottomUIButton& BuildBottomUIButton(GameObject& canvas);
// The side of a slot's picture in canvas units, for pictures drawn to fit it.
float SlotPictureSize();

// The checklist panel over the whole screen, one row per need, with the game-over button
// (hidden until the call for help is ticked; it closes the panel and starts the GameOver
// event, which asks before the night falls) and a close button. It starts closed.
RequiredItemBox& BuildRequiredItemBox(GameObject& canvas, const std::vector<RequiredItemRow>& rows);

// The button that opens and closes the checklist. Made for the strip of UpperUIButton, whose
// layout places it; on its own it sits in the top right corner of `parent`.
Button& BuildChecklistButton(GameObject& parent, RequiredItemBox& checklist);

}  // namespace yuki
