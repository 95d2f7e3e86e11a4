#pragma once

#include <SDL_keycode.h>

#include <optional>

#include "engine/core/Key.h"

namespace yuki {

// The engine's key for an SDL key code; nothing for a key the engine has no name for.
std::optional<Key> KeyFromSdl(SDL_Keycode code);

}  // namespace yuki
