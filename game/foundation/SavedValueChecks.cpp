/*
 * Judges loaded values by shape and range, giving an empty string or a reason that the load
 * functions log. Whether the numbers fit together as a puzzle is left to the puzzle, which can
 * still refuse them.
 */
#include "game/foundation/SavedValueChecks.h"

#include <algorithm>

namespace yuki {
namespace {

// Works for rows of numbers and rows of strings. Each row is measured, so five rows with one of
// length 4 fail.
template <class Row>
bool IsSquareBoard(const std::vector<Row>& board) {
    return board.size() == SavedValueChecks::boardSize &&
           std::all_of(board.begin(), board.end(),
                       [](const Row& row) { return row.size() == SavedValueChecks::boardSize; });
}

// Accepts 0 to 4; the cast keeps the comparison signed.
bool OnBoard(std::int32_t v) { return v >= 0 && v < static_cast<std::int32_t>(SavedValueChecks::boardSize); }

}  // namespace

std::optional<std::vector<ItemName>> SavedValueChecks::ItemNames(const IntList& values) {
    std::vector<ItemName> names;
    for (auto v : values) {
        // An empty list is valid and gives an empty result, not nullopt.
        auto name = EnumFromValue<ItemName>(v);
        if (!name) return std::nullopt;
        names.push_back(*name);
    }
    return names;
}

std::string SavedValueChecks::Quiz1(const IntListList& map) {
    return IsSquareBoard(map) ? "" : "the map is not 5 x 5";
}

std::string SavedValueChecks::Quiz2(const StringListList& map, const IntPairList& cells) {
    if (!IsSquareBoard(map)) return "the map is not 5 x 5";
    if (cells.empty()) return "the answer path is empty";
    for (const auto& c : cells)
        if (!OnBoard(c[0]) || !OnBoard(c[1])) return "the answer path leaves the board";
    return "";
}

std::string SavedValueChecks::Quiz4(const IntList& answer, const IntListList& map, const IntList& filling) {
    // The length is tested first because all_of is true for an empty list.
    if (answer.size() != codeLength) return "the code is not 4 digits";
    if (!std::all_of(answer.begin(), answer.end(), [](std::int32_t d) { return d >= 0 && d <= 9; }))
        return "the code holds a number that is no digit";
    if (!IsSquareBoard(map)) return "the map is not 5 x 5";
    if (filling.size() != fillingCount) return "there are not 3 filling numbers";
    return "";
}

}  // namespace yuki
