#include "engine/font/Utf8.h"

#include <gtest/gtest.h>

namespace yuki {
namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

TEST(Utf8, DecodesWellFormedAndReplacesEachInvalidSubpart) {
    const std::u32string R(1, kReplacementChar);
    const DecodeCase cases[] = {
        {"empty", "", U""},
        {"ascii", "Ab1 ", U"Ab1 "},
        {"two byte", "\xC3\xA9", U"\u00E9"},
        {"three byte kana", "\xE3\x81\x82\xE3\x83\xBC", U"あー"},
        {"minus sign", "\xE2\x88\x92", U"\u2212"},
        {"four byte", "\xF0\x9F\x8E\xB5", U"\U0001F3B5"},
        {"highest scalar", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"stray continuation", "a\x80" "b", U"a" + R + U"b"},
        {"two stray continuations", "\x80\xBF", R + R},
        {"lead without continuation", "\xC3" "a", R + U"a"},
        {"truncated at end", "a\xE3\x81", U"a" + R},
        {"truncated then valid", "\xE3\x81\xE3\x81\x82", R + U"あ"},
        {"overlong two byte", "\xC0\xAF", R + R},
        {"overlong three byte", "\xE0\x80\xAF", R + R + R},
        {"surrogate", "\xED\xA0\x80", R + R + R},
        {"above U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
        {"invalid lead F5", "\xF5" "a", R + U"a"},
        {"FF byte", "\xFF", R},
        {"embedded NUL kept", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
}

}  // namespace
}  // namespace yuki
