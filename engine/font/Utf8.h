#pragma once

#include <string>
#include <string_view>

namespace yuki {

constexpr char32_t kReplacementChar = U'\uFFFD';

// Decodes UTF-8 into code points. Every ill-formed part (stray continuation byte,
// truncated or overlong sequence, surrogate, value above U+10FFFF) becomes one
// U+FFFD per maximal invalid subpart, so bad text shows up as boxes and never
// throws or reads past the end.
std::u32string DecodeUtf8(std::string_view text);

// Encodes code points as UTF-8; a surrogate or a value above U+10FFFF is written as U+FFFD.
std::string EncodeUtf8(std::u32string_view text);

}  // namespace yuki
