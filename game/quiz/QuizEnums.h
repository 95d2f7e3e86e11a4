#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/foundation/Enums.h"

// The values the fixed-answer puzzles' buttons cycle through; a button's value
// is compared with these as a plain integer.
namespace yuki {

enum class Quiz3ImageType : std::int32_t { Circle, Square, Star, Triangle, NONE };
enum class HillType : std::int32_t { High, Medium, low, NONE };
enum class NoteType : std::int32_t { sharp, natural, flat, note1, note2, note3 };

template <>
struct EnumInfo<Quiz3ImageType> {
    static constexpr std::array<std::string_view, 5> names = {"Circle", "Square", "Star", "Triangle", "NONE"};
};
template <>
struct EnumInfo<HillType> {
    static constexpr std::array<std::string_view, 4> names = {"High", "Medium", "low", "NONE"};
};
template <>
struct EnumInfo<NoteType> {
    static constexpr std::array<std::string_view, 6> names = {"sharp", "natural", "flat",
                                                              "note1", "note2",   "note3"};
};

}  // namespace yuki
