/*
 * Holds the C-library number conversions against std::from_chars and std::to_chars, and BitCast
 * against known float bit patterns. The standard functions supply the expected answers for the
 * first two tests, so their tables list inputs only.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>

#include "engine/core/NumberText.h"

namespace yuki {
namespace {

// The C-library way stands in for floating from_chars/to_chars where the standard library lacks
// them; here, where it has them, both must give the same answers.
TEST(NumberText, ParsingByStrtodAgreesWithFromChars) {
    // Includes texts on which plain strtod is more lenient than from_chars: a leading space, a
    // plus sign and a hex prefix. 1e400 and 4e-400 lie outside the range of double, while 4e-320
    // is a subnormal.
    const char* texts[] = {"0",  "-0",    "1.5",  "30",    "0.0333333", "1e3",    "1E-5",  "-2.25", ".5",
                           "5.", "inf",   "-inf", "nan",   "",          " 1",     "+1",    "1 ",    "0x10",
                           "1e", "1e400", "abc",  "1.2.3", "-",         "4e-400", "4e-320"};
    for (const char* text : texts) {
        double viaStd = -7, viaStrtod = -7;
        std::string_view view(text);
        auto [end, ec] = std::from_chars(view.data(), view.data() + view.size(), viaStd);
        // from_chars succeeds on a valid beginning, such as the "1.2" of "1.2.3", so the end must
        // be checked too.
        bool stdOk = ec == std::errc{} && end == view.data() + view.size();
        bool strtodOk = ParseDoubleByStrtod(view, viaStrtod);
        EXPECT_EQ(stdOk, strtodOk) << '"' << text << '"';
        if (!stdOk || !strtodOk) continue;
        // NaN is unequal even to itself.
        if (std::isnan(viaStd)) {
            EXPECT_TRUE(std::isnan(viaStrtod)) << text;
        } else {
            EXPECT_EQ(viaStd, viaStrtod) << '"' << text << '"';
        }
    }
}

TEST(NumberText, ShortestTextByPrintfAgreesWithToChars) {
    // to_chars picks the shorter notation: 100 stays "100", but 1e7 becomes "1e+07".
    const float values[] = {0.0f,
                            -0.0f,
                            1.0f,
                            100.0f,
                            1234567.0f,
                            1e7f,
                            1.5e10f,
                            0.1f,
                            0.3333333f,
                            40.0f,
                            499.99f,
                            1e-5f,
                            1.17549435e-38f,
                            3.4028235e38f,
                            123.456f,
                            -2.5f,
                            0.001f,
                            std::numeric_limits<float>::denorm_min(),
                            16777216.0f,
                            1e21f};
    for (float value : values) {
        char buffer[64];
        auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        // to_chars writes no terminating zero, so the text ends at result.ptr.
        EXPECT_EQ(std::string(buffer, result.ptr), ShortestTextByPrintf(value)) << value;
    }
}

TEST(NumberText, BitCastKeepsTheBits) {
    EXPECT_EQ(BitCast<std::uint32_t>(1.0f), 0x3f800000u);
    // -2.5 is -1.25 * 2: sign bit set, exponent field 128, fraction 0.25.
    EXPECT_EQ(BitCast<float>(0xc0200000u), -2.5f);
}

}  // namespace
}  // namespace yuki
