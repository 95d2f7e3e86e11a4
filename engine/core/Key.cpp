/*
 * Translates between keys and their names in both directions by searching one small table, so the
 * two lookups can't disagree.
 */
#include "engine/core/Key.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace yuki {
namespace {

// Key::None has no entry, which is why KeyName answers it with an empty name. The array size must
// grow with each added key.
constexpr std::array<std::pair<Key, std::string_view>, 10> kNames{{
    {Key::Left, "Left"},
    {Key::Right, "Right"},
    {Key::Up, "Up"},
    {Key::Down, "Down"},
    {Key::Backspace, "Backspace"},
    {Key::Return, "Return"},
    {Key::KeypadEnter, "Keypad Enter"},
    {Key::Space, "Space"},
    {Key::Escape, "Escape"},
    {Key::F11, "F11"},
}};

bool SameIgnoringCase(std::string_view a, std::string_view b) {
    // Giving both ends makes unequal lengths differ, so "F1" doesn't match "F11".
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        // tolower is undefined for negative values, which a plain char may hold.
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::string_view KeyName(Key key) {
    for (const auto& [named, name] : kNames)
        if (named == key) return name;
    return {};
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (const auto& [key, known] : kNames)
        if (SameIgnoringCase(name, known)) return key;
    return std::nullopt;
}

}  // namespace yuki
