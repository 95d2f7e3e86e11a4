/*
 * Maps save values to their type tags and the names stored for them. The enum, the variant and the
 * name table share one order, so an index into one serves for all three.
 */
#include "engine/save/SaveValue.h"

namespace yuki {
namespace {

// Written into save files: append new names, never rename one.
constexpr std::array<std::string_view, kSaveTypeCount> kTypeNames = {
    "int",       "float",       "bool",          "string",           "int_list",
    "bool_list", "string_list", "int_list_list", "string_list_list", "int_pair_list",
    "int_array",
};

// Catches a variant alternative added without an enum entry at the end, or the reverse.
static_assert(static_cast<std::size_t>(SaveType::IntArray) + 1 == kSaveTypeCount);

}  // namespace

// This cast holds only while SaveType and the variant list their entries in the same order.
SaveType TypeOf(const SaveValue& value) { return static_cast<SaveType>(value.index()); }

std::string_view TypeName(SaveType type) { return kTypeNames[static_cast<std::size_t>(type)]; }

std::optional<SaveType> TypeFromName(std::string_view name) {
    for (std::size_t i = 0; i < kTypeNames.size(); ++i) {
        if (kTypeNames[i] == name) return static_cast<SaveType>(i);
    }
    return std::nullopt;
}

}  // namespace yuki
