#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace yuki {

using IntList = std::vector<std::int32_t>;
using BoolList = std::vector<bool>;
using StringList = std::vector<std::string>;
using IntListList = std::vector<IntList>;
using StringListList = std::vector<StringList>;
using IntPair = std::array<std::int32_t, 2>;
using IntPairList = std::vector<IntPair>;

// A fixed-size run of digits and the like. It holds the same numbers as an IntList but is its own
// type, so a value saved as an array loads back as an array and never passes for a list.
struct IntArray {
    IntList values;
    bool operator==(const IntArray&) const = default;
};

// One saved value. The alternatives are listed in SaveType order.
using SaveValue = std::variant<std::int32_t, float, bool, std::string, IntList, BoolList, StringList,
                               IntListList, StringListList, IntPairList, IntArray>;

enum class SaveType {
    Int,
    Float,
    Bool,
    String,
    IntList,
    BoolList,
    StringList,
    IntListList,
    StringListList,
    IntPairList,
    IntArray,
};

inline constexpr std::size_t kSaveTypeCount = std::variant_size_v<SaveValue>;

SaveType TypeOf(const SaveValue& value);
// The tag written next to each value in the store ("int", "bool_list", ...).
std::string_view TypeName(SaveType type);
std::optional<SaveType> TypeFromName(std::string_view name);

namespace detail {
template <class T, std::size_t I = 0>
constexpr std::size_t VariantIndex() {
    static_assert(I < kSaveTypeCount, "not a save value type");
    if constexpr (std::is_same_v<T, std::variant_alternative_t<I, SaveValue>>) {
        return I;
    } else {
        return VariantIndex<T, I + 1>();
    }
}
}  // namespace detail

// The SaveType of the C++ type T, for typed loads.
template <class T>
constexpr SaveType SaveTypeOf() {
    return static_cast<SaveType>(detail::VariantIndex<T>());
}

}  // namespace yuki
