#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace yuki {

// Small pieces the pop-ups, the settings panel and the title screen are laid out from, in the
// 1080 x 1920 reference canvas.
namespace PopUpParts {

inline constexpr Color kPanelColor{0.07f, 0.10f, 0.17f, 1};
inline constexpr Color kButtonColor{0.26f, 0.42f, 0.62f, 1};
inline constexpr Color kTextColor{0.95f, 0.96f, 0.98f, 1};
// The full-height panels (the checklist, the gallery, the hints) dim the field behind one dark window.
inline constexpr Color kDimColor{0, 0, 0, 0.6f};
inline constexpr Color kWindowColor{0.09f, 0.12f, 0.18f, 0.97f};
inline constexpr Color kRowColor{0.16f, 0.20f, 0.28f, 1};
inline constexpr Color kPanelButtonColor{0.22f, 0.36f, 0.55f, 1};

GameObject& UiObject(GameObject& parent, std::string name);
// A rectangle given by its centre relative to the parent's centre and its size.
RectTransform& PlaceCentred(GameObject& object, Vec2 offset, Vec2 size);
// A rectangle given by its top-left corner in the parent and its size.
RectTransform& PlaceTopLeft(GameObject& object, Vec2 at, Vec2 size);
// A plain colour fill; only fills that take taps hide what lies beneath from them.
Image& AddImage(GameObject& object, Color color, bool catchesTaps);
Text& AddText(GameObject& object, std::string text, float fontSize, TextAnchor alignment,
              Color color = kTextColor);
// A text at single line spacing, as the full-height panels' rows and labels are set.
Text& AddLabelText(GameObject& object, std::string text, float fontSize, TextAnchor alignment, Color color);
// A filled button with a centred caption; the listener runs on a tap.
Button& AddCaptionButton(GameObject& parent, std::string name, std::string caption, Button::Listener onTap,
                         Color color = kButtonColor);
// A full-height panel's button: a `color` fill under a white caption of 44 units; the caller listens.
Button& AddPanelButton(GameObject& parent, std::string name, std::string caption,
                       Color color = kPanelButtonColor);
// A full-screen clear cover that swallows taps; made hidden.
GameObject& AddTapGuard(GameObject& parent, std::string name = "RayCastGuard");
// A hidden centred panel of the given size on a dark fill.
GameObject& AddPanel(GameObject& parent, std::string name, Vec2 size);

}  // namespace PopUpParts
}  // namespace yuki
