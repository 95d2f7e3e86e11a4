/*
 * Exercises UTF-8 decoding and encoding with tables of edge cases and with random data from fixed
 * seeds. Malformed input raises no error in either direction; the replacement character stands in
 * for it. One test sends random scalar values through both functions and expects them back,
 * another decodes random bytes and checks what comes out.
 */
#include <gtest/gtest.h>

#include <random>

#include "engine/font/Utf8.h"

namespace yuki {
namespace {

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::u32string expected;
};

TEST(Utf8, DecodesWellFormedAndReplacesEachInvalidSubpart) {
    const std::u32string R(1, kReplacementChar);
    // The number of R in a row is the number of parts rejected separately. E3 81 begins a valid
    // sequence, so the cut-off pair counts once. C0 can begin none, so C0 AF counts twice, and E0
    // 80 AF three times because 80 may not follow E0. The NUL case passes its length, since a
    // plain literal would end at the NUL.
    const DecodeCase cases[] = {
        {"empty", "", U""},
        {"ascii", "Ab1 ", U"Ab1 "},
        {"two byte", "\xC3\xA9", U"\u00E9"},
        {"three byte kana", "\xE3\x81\x82\xE3\x83\xBC", U"あー"},
        {"minus sign", "\xE2\x88\x92", U"\u2212"},
        {"four byte", "\xF0\x9F\x8E\xB5", U"\U0001F3B5"},
        {"highest scalar", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
        {"stray continuation",
         "a\x80"
         "b",
         U"a" + R + U"b"},
        {"two stray continuations", "\x80\xBF", R + R},
        {"lead without continuation",
         "\xC3"
         "a",
         R + U"a"},
        {"truncated at end", "a\xE3\x81", U"a" + R},
        {"truncated then valid", "\xE3\x81\xE3\x81\x82", R + U"あ"},
        {"overlong two byte", "\xC0\xAF", R + R},
        {"overlong three byte", "\xE0\x80\xAF", R + R + R},
        {"surrogate", "\xED\xA0\x80", R + R + R},
        {"above U+10FFFF", "\xF4\x90\x80\x80", R + R + R + R},
        {"invalid lead F5",
         "\xF5"
         "a",
         R + U"a"},
        {"FF byte", "\xFF", R},
        {"embedded NUL kept", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeUtf8(c.bytes), c.expected) << c.name;
}

TEST(Utf8, RandomScalarsRoundTrip) {
    std::mt19937 rng(7);
    std::uniform_int_distribution<std::uint32_t> pick(0, 0x10FFFF);
    std::u32string expected;
    while (expected.size() < 5000) {
        char32_t c = pick(rng);
        // Surrogates are not scalar values; the encoder would replace them and the round trip
        // could not return them.
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        expected += c;
    }
    EXPECT_EQ(DecodeUtf8(EncodeUtf8(expected)), expected);
}

TEST(Utf8, EncodesEachLengthAndReplacesWhatIsNoScalarValue) {
    // The first four cases cover one to four bytes. A lone surrogate and a value above U+10FFFF
    // both become EF BF BD.
    const std::pair<std::u32string, std::string> cases[] = {
        {U"a", "a"},
        {U"\u00E9", "\xC3\xA9"},
        {U"\u3042", "\xE3\x81\x82"},
        {U"\U0001F600", "\xF0\x9F\x98\x80"},
        {std::u32string{U'a', 0xD800, U'b'},
         "a\xEF\xBF\xBD"
         "b"},
        {std::u32string{0x110000}, "\xEF\xBF\xBD"},
    };
    for (const auto& [text, bytes] : cases) EXPECT_EQ(EncodeUtf8(text), bytes);
}

TEST(Utf8, RandomBytesGiveOnlyScalarValues) {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        std::string bytes(64, '\0');
        for (auto& b : bytes) b = static_cast<char>(byte(rng));
        std::u32string decoded = DecodeUtf8(bytes);
        // At worst each byte becomes one character, so the result cannot outgrow the input.
        EXPECT_LE(decoded.size(), bytes.size());
        for (char32_t c : decoded) EXPECT_TRUE(c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF));
    }
}

}  // namespace
}  // namespace yuki
