/*
 * Maps SDL key codes to engine keys one by one, keeping Return and keypad Enter apart.
 */
#include "engine/platform/sdl/SdlKeys.h"

namespace yuki {

std::optional<Key> KeyFromSdl(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_RETURN:
            return Key::Return;
        case SDLK_KP_ENTER:
            return Key::KeypadEnter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_F11:
            return Key::F11;
        // Letters, digits and other unlisted keys end here; SdlBackend::translate then drops the
        // key press, so a new engine key needs its own case above.
        default:
            return std::nullopt;
    }
}

}  // namespace yuki
