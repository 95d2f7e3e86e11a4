#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/ui/Button.h"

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

// Reference canvas units of the top row: the strip's buttons and the clock's plate share its height.
inline constexpr float kUpperRowTop = 40;
inline constexpr float kUpperRowHeight = 130;
inline constexpr float kUpperRowMargin = 24;
inline constexpr float kUpperRowSpacing = 12;
inline constexpr float kClockPlateWidth = 220;
// One type size for every caption of the row.
inline constexpr float kUpperCaptionSize = 40;
inline constexpr float kUpperCaptionMinSize = 32;
// Widths of the strip's buttons, left to right; with the spacing, the margins and the clock's plate they
// fill the 1080 units of the row.
inline constexpr float kSettingButtonWidth = 132;
inline constexpr float kChecklistButtonWidth = 228;
inline constexpr float kGalleryButtonWidth = 264;
inline constexpr float kHintButtonWidth = 152;

// Sizes a button for the strip and sets its caption in the row's type size.
Button& FitUpperButton(Button& button, float width);

}  // namespace yuki
