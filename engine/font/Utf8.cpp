/*
 * Converts between UTF-8 bytes and code points, putting U+FFFD in place of whatever is ill-formed.
 * Decoding looks up each lead byte in Lead for the sequence length and the range allowed for the
 * second byte, then folds in the continuation bytes; encoding picks the length from the code
 * point's size.
 */
#include "engine/font/Utf8.h"

#include <cstdint>

namespace yuki {
namespace {

struct LeadInfo {
    int length;        // total bytes of the sequence, 0 when the byte cannot start one
    std::uint8_t low;  // allowed range of the second byte (rules out overlongs and surrogates)
    std::uint8_t high;
    char32_t bits;  // payload of the lead byte
};

// C0, C1 and F5 upwards fall through to length 0, as no well-formed sequence starts with them. The
// test for ED must stay ahead of the E1 to EF range, which would otherwise let surrogates in.
LeadInfo Lead(std::uint8_t b) {
    if (b < 0x80) return {1, 0, 0, b};
    if (b >= 0xC2 && b <= 0xDF) return {2, 0x80, 0xBF, char32_t(b & 0x1F)};
    if (b == 0xE0) return {3, 0xA0, 0xBF, char32_t(b & 0x0F)};
    if (b == 0xED) return {3, 0x80, 0x9F, char32_t(b & 0x0F)};
    if (b >= 0xE1 && b <= 0xEF) return {3, 0x80, 0xBF, char32_t(b & 0x0F)};
    if (b == 0xF0) return {4, 0x90, 0xBF, char32_t(b & 0x07)};
    if (b == 0xF4) return {4, 0x80, 0x8F, char32_t(b & 0x07)};
    if (b >= 0xF1 && b <= 0xF3) return {4, 0x80, 0xBF, char32_t(b & 0x07)};
    return {0, 0, 0, 0};
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        LeadInfo lead = Lead(static_cast<std::uint8_t>(text[i]));
        ++i;
        if (lead.length == 0) {
            out.push_back(kReplacementChar);
            continue;
        }
        char32_t cp = lead.bits;
        bool valid = true;
        for (int k = 1; k < lead.length; ++k) {
            std::uint8_t low = k == 1 ? lead.low : 0x80, high = k == 1 ? lead.high : 0xBF;
            if (i >= text.size()) {
                valid = false;
                break;
            }
            auto b = static_cast<std::uint8_t>(text[i]);
            // The byte is not consumed, so E3 81 41 gives one U+FFFD and then the letter A.
            if (b < low || b > high) {
                valid = false;
                break;  // the offending byte starts the next round
            }
            // Each continuation byte adds six bits: E3 81 82 goes from 3 to 0xC1 to 0x3042.
            cp = (cp << 6) | (b & 0x3F);
            ++i;
        }
        out.push_back(valid ? cp : kReplacementChar);
    }
    return out;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char32_t c : text) {
        // Replaced before the length is chosen, so the substitute is written in its three-byte
        // form.
        if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = kReplacementChar;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

}  // namespace yuki
