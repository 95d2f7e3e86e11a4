#pragma once

#include <optional>
#include <string_view>

namespace yuki {

// The keys the engine knows by name. Each back end maps its own key codes onto these; a key outside the
// list never reaches the game, since nothing could be bound to it.
enum class Key {
    None,  // events that are not key presses
    Left,
    Right,
    Up,
    Down,
    Backspace,
    Return,
    KeypadEnter,
    Space,
    Escape,
    F11,
};

// The key's name as the control protocol and the README write it: "Left", "Return", "Keypad Enter", ...;
// empty for None.
std::string_view KeyName(Key key);
// The key of a name, letter case ignored; nothing for a name no key has (the empty name included).
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace yuki
