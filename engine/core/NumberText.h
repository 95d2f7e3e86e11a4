#pragma once

#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace yuki {

// A whole text as a number, as std::from_chars reads it: no leading space or plus sign, nothing
// after the number; false otherwise.
bool ParseDouble(std::string_view text, double& out);
// The shortest text that reads back as the same float, as std::to_chars writes it.
std::string ShortestText(float value);

// The same, over the C library (printf and strtod), for a standard library without floating
// from_chars/to_chars (libc++ 13, the browser build's). Kept apart so the desktop's tests can hold
// them to the standard's answers.
bool ParseDoubleByStrtod(std::string_view text, double& out);
std::string ShortestTextByPrintf(float value);

// The bits of one value as another of the same size (std::bit_cast, which libc++ 13 lacks).
template <class To, class From>
To BitCast(const From& from) {
    static_assert(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<From> &&
                  std::is_trivially_copyable_v<To>);
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

}  // namespace yuki
