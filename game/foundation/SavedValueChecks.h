#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/save/SaveValue.h"
#include "game/foundation/Enums.h"

namespace yuki {

// Checks on values read back from the save store. A value that loads with the right type can still
// have been tampered with or written by another version; these say whether the game can use it,
// and if not, why (one reason for the log).
struct SavedValueChecks {
    // The puzzles' fixed shapes: square boards of five, a four-digit code, three filling numbers.
    static constexpr std::size_t boardSize = 5;
    static constexpr std::size_t codeLength = 4;
    static constexpr std::size_t fillingCount = 3;

    // The item names, or nothing when some number is no ItemName.
    static std::optional<std::vector<ItemName>> ItemNames(const IntList& values);
    // Empty when usable; otherwise the reason.
    static std::string Quiz1(const IntListList& map);
    static std::string Quiz2(const StringListList& map, const IntPairList& cells);
    static std::string Quiz4(const IntList& answer, const IntListList& map, const IntList& filling);
};

}  // namespace yuki
