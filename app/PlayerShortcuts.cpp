#include "app/PlayerShortcuts.h"

#include <SDL_keycode.h>

namespace yuki {

void BindPlayerShortcuts(TapRouter& taps) {
    // In bonus mode the same keys turn the notes' pages.
    taps.BindKey(SDLK_LEFT, {"TurnLeft", "OmakePreviousButton"});
    taps.BindKey(SDLK_RIGHT, {"TurnRight", "OmakeNextButton"});
    for (int key : {SDLK_DOWN, SDLK_BACKSPACE}) taps.BindKey(key, {"ZoomOff"});
    for (int key : {SDLK_RETURN, SDLK_KP_ENTER, SDLK_SPACE}) taps.BindKey(key, {"NextButton"});
    // While the panel is open its cover hides the settings button, so the same key reaches the close button.
    taps.BindKey(SDLK_ESCAPE, {"SettingButton", "SettingCloseButton"});
    taps.BindFlick("TurnRight", "TurnLeft");
}

}  // namespace yuki
