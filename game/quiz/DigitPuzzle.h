#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace yuki {

using DigitMap = std::vector<std::vector<std::int32_t>>;

// The phone password: a four-digit code, a 5 x 5 grid of digits whose cells
// holding one of the three clue digits draw the code's last digit.
struct DigitPuzzle {
    static constexpr int quiz4MapLength = 5;
    static constexpr int pickUpTimes = 3;

    std::array<std::int32_t, 4> answer{};
    DigitMap quiz4Map;
    std::vector<std::int32_t> fillingNum;

    // A new code, clue digits and grid, drawn in that order.
    static DigitPuzzle Generate();
    // True when the parts have their shapes and every number is a digit, so
    // the board and the texts can be made from them.
    static bool IsValid(const std::vector<std::int32_t>& answer, const DigitMap& map,
                        const std::vector<std::int32_t>& fillingNum);

    // The four digits one after another; a leading zero stays.
    std::string AnswerString() const;
    // A clue line of the board: the digit, then " = ■".
    static std::string ClueLine(std::int32_t digit);
    // The board's code line: the first three digits, then "?".
    std::string CodeLine() const;
};

}  // namespace yuki
