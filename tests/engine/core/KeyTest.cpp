#include <gtest/gtest.h>

#include "engine/core/Key.h"

namespace yuki {
namespace {

TEST(Key, EveryKeyIsFoundByItsOwnNameInAnyLetterCase) {
    const std::pair<Key, std::string_view> named[] = {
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
    };
    for (const auto& [key, name] : named) {
        EXPECT_EQ(KeyName(key), name);
        EXPECT_EQ(KeyFromName(name), key) << name;
    }
    EXPECT_EQ(KeyFromName("keypad enter"), Key::KeypadEnter);
    EXPECT_EQ(KeyFromName("ESCAPE"), Key::Escape);
}

TEST(Key, NamesOfNoKeyFindNothing) {
    for (std::string_view name : {"", "Nothing", "Lef", "Lefts", "Enter", " Left", "None"})
        EXPECT_EQ(KeyFromName(name), std::nullopt) << '"' << name << '"';
    EXPECT_EQ(KeyName(Key::None), "");
}

}  // namespace
}  // namespace yuki
