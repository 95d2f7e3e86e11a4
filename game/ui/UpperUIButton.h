#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/ui/Button.h"
#include "game/foundation/TopRow.h"

namespace yuki {

// The button strip at the top of the screen; the panels' own builders put their buttons in it.
class UpperUIButton : public ComponentOf<UpperUIButton>, public SingleInstance<UpperUIButton> {
  public:
    GameObject* upperUIButton = nullptr;

    void HideUpperUIButton() {
        if (upperUIButton) upperUIButton->SetActive(false);
    }
    void UnHideUpperUIButton() {
        if (upperUIButton) upperUIButton->SetActive(true);
    }
};

// The strip along the top of `canvas`, left of the clock; it lays out what is put into it, in one row.
UpperUIButton& BuildUpperUIButton(GameObject& canvas);

// Widths of the strip's buttons, left to right; with the spacing, the margins and the clock's plate they
// fill the 1080 units of the row.
inline constexpr float kSettingButtonWidth = 132;
inline constexpr float kChecklistButtonWidth = 228;
inline constexpr float kGalleryButtonWidth = 264;
inline constexpr float kHintButtonWidth = 152;

// Sizes a button for the strip and sets its caption in the row's type size.
Button& FitUpperButton(Button& button, float width);

}  // namespace yuki
