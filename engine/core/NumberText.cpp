/*
 * Converts between text and numbers in two ways with the same contract. Where the standard library
 * has floating from_chars and to_chars, ParseDouble and ShortestText use them; elsewhere they
 * forward to the strtod and printf versions, which are compiled in both cases. The parsers write
 * `out` on success alone.
 */
#include "engine/core/NumberText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace yuki {

bool ParseDoubleByStrtod(std::string_view text, double& out) {
    // strtod also takes what from_chars does not: leading space, a plus sign, hexadecimal.
    if (text.empty() || text.size() > 400) return false;
    char first = text.front();
    if (first == ' ' || first == '+' || (first >= '\t' && first <= '\r')) return false;
    // The sign is skipped so that "-0x10" is refused as well as "0x10".
    std::string_view digits = text.substr(first == '-' ? 1 : 0);
    if (digits.size() > 1 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) return false;
    // strtod needs a terminating zero, which a string_view does not promise.
    std::string copy(text);
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(copy.c_str(), &end);
    // Catches trailing characters, and text with no number at all, where end stays at the start.
    if (end != copy.c_str() + copy.size()) return false;
    // from_chars reports a value out of range and leaves `out` alone; strtod answers HUGE_VAL or 0.
    if (errno == ERANGE && (std::isinf(value) || value == 0)) return false;
    out = value;
    return true;
}

std::string ShortestTextByPrintf(float value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    char buffer[64];
    int precision = 1;
    // Tries 1 to 8 significant digits until the text reads back as the same float. If none does,
    // precision ends at 9, which is enough for any float.
    for (; precision < 9; ++precision) {
        std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(value));
        if (std::strtof(buffer, nullptr) == value) break;
    }
    std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, static_cast<double>(value));
    std::string scientific = buffer;
    // printf's exponent has at least two digits, as to_chars's does; to_chars drops a lone ".".
    int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    // Turns significant digits into decimals. For 0.1f: precision 1, exponent -1, so 1 decimal and
    // "0.1", shorter than "1e-01". For 1e10f decimals would be -10, so 0 is used, and the 11
    // characters lose to "1e+10".
    int decimals = precision - 1 - exponent;
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals > 0 ? decimals : 0, static_cast<double>(value));
    std::string fixed = buffer;
    return fixed.size() <= scientific.size() ? fixed : scientific;
}

#if defined(__cpp_lib_to_chars)
bool ParseDouble(std::string_view text, double& out) {
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc{} || end != text.data() + text.size()) return false;
    out = value;
    return true;
}

std::string ShortestText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the length comes from result.ptr.
    return std::string(buffer, result.ptr);
}
#else
bool ParseDouble(std::string_view text, double& out) { return ParseDoubleByStrtod(text, out); }
std::string ShortestText(float value) { return ShortestTextByPrintf(value); }
#endif

}  // namespace yuki
