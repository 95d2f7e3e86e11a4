#include "app/PlayerShortcuts.h"

namespace yuki {

void BindPlayerShortcuts(TapRouter& taps) {
    // In bonus mode the same keys turn the notes' pages.
    taps.BindKey(Key::Left, {"TurnLeft", "OmakePreviousButton"});
    taps.BindKey(Key::Right, {"TurnRight", "OmakeNextButton"});
    for (Key key : {Key::Down, Key::Backspace}) taps.BindKey(key, {"ZoomOff"});
    for (Key key : {Key::Return, Key::KeypadEnter, Key::Space}) taps.BindKey(key, {"NextButton"});
    // While the panel is open its cover hides the settings button, so the same key reaches the close button.
    taps.BindKey(Key::Escape, {"SettingButton", "SettingCloseButton"});
    taps.BindFlick("TurnRight", "TurnLeft");
}

}  // namespace yuki
