#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <string_view>

#include "engine/core/Key.h"

namespace yuki {
namespace {

std::string Cased(std::string_view name, int (*change)(int)) {
    std::string out(name);
    for (char& c : out) c = static_cast<char>(change(static_cast<unsigned char>(c)));
    return out;
}

// Every key the back ends can send has a name of its own that leads back to it, whatever the letter case,
// so that a control script can press any of them.
TEST(Key, EveryKeyIsFoundByItsOwnNameInAnyLetterCase) {
    std::set<std::string_view> names;
    for (int k = static_cast<int>(Key::None) + 1; k <= static_cast<int>(Key::F11); ++k) {
        const Key key = static_cast<Key>(k);
        const std::string_view name = KeyName(key);
        ASSERT_FALSE(name.empty()) << "key " << k << " has no name";
        EXPECT_TRUE(names.insert(name).second) << name << " names two keys";
        EXPECT_EQ(KeyFromName(name), key) << name;
        EXPECT_EQ(KeyFromName(Cased(name, std::toupper)), key) << name;
        EXPECT_EQ(KeyFromName(Cased(name, std::tolower)), key) << name;
    }
    // The scripts write the one name that is not its enumerator's spelling with a space.
    EXPECT_EQ(KeyFromName("keypad enter"), Key::KeypadEnter);
}

TEST(Key, NamesOfNoKeyFindNothing) {
    for (std::string_view name : {"", "Nothing", "Lef", "Lefts", "Enter", " Left", "None"})
        EXPECT_EQ(KeyFromName(name), std::nullopt) << '"' << name << '"';
    EXPECT_EQ(KeyName(Key::None), "");
}

}  // namespace
}  // namespace yuki
