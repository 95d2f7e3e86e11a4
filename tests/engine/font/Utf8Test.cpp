#include "engine/font/Utf8.h"

#include <gtest/gtest.h>

#include <random>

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

std::string Encode(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | (c >> 6));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | (c >> 12));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | (c >> 18));
        s += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        s += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

TEST(Utf8, RandomScalarsRoundTrip) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<std::uint32_t> pick(0, 0x10FFFF);
    std::u32string expected;
    std::string bytes;
    while (expected.size() < 5000) {
        char32_t c = pick(rng);
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        expected += c;
        bytes += Encode(c);
    }
    EXPECT_EQ(DecodeUtf8(bytes), expected);
    EXPECT_EQ(EncodeUtf8(expected), bytes);
    EXPECT_EQ(EncodeUtf8(std::u32string{U'a', 0xD800, U'b'}), "a\xEF\xBF\xBD" "b") << "a surrogate is no scalar value";
}

TEST(Utf8, RandomBytesGiveOnlyScalarValues) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(64, '\0');
        for (auto& b : bytes) b = static_cast<char>(byte(rng));
        std::u32string decoded = DecodeUtf8(bytes);
        EXPECT_LE(decoded.size(), bytes.size());
        for (char32_t c : decoded) EXPECT_TRUE(c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF));
    }
}

}  // namespace
}  // namespace yuki
