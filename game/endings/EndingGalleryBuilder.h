#pragma once

namespace yuki {

class Button;
class EndingScrollView;
class GameObject;

// The endings gallery over the whole screen under `canvas`: a dimmed backdrop
// that keeps taps off the field, a window with its scrolling list of rows (made
// from a hidden row template when the game scene starts) and a close button.
// It starts hidden.
EndingScrollView& BuildEndingScrollView(GameObject& canvas);

// The button that opens the gallery, sized for the strip of upper buttons.
Button& BuildEndingGalleryButton(GameObject& parent, EndingScrollView& gallery);

}  // namespace yuki
