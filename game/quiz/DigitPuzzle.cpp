/*
 * Makes a four-digit code and a grid that draws its last digit, checks such data for shape and
 * range, and turns it into text. Generate splits the ten digits into three clue digits and seven
 * fillers, so a clue digit can appear only on the drawn shape.
 */
#include "game/quiz/DigitPuzzle.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"
#include "game/quiz/DigitPattern.h"
#include "game/quiz/Grid.h"

namespace yuki {
namespace {

bool IsDigit(std::int32_t value) { return value >= 0 && value <= 9; }

bool AllDigits(const std::vector<std::int32_t>& values) {
    return std::all_of(values.begin(), values.end(), IsDigit);
}

}  // namespace

DigitPuzzle DigitPuzzle::Generate() {
    std::vector<std::int32_t> digits(10);
    std::iota(digits.begin(), digits.end(), 0);
    DigitPuzzle puzzle;
    // Drawn while the list still holds all ten digits, so code digits may repeat and may equal a
    // clue digit.
    for (auto& digit : puzzle.answer) digit = Random::Range(0, static_cast<int>(digits.size()));
    for (int i = 0; i < pickUpTimes; ++i) {
        const int index = Random::Range(0, static_cast<int>(digits.size()));
        puzzle.fillingNum.push_back(digits[index]);
        // Erasing the pick keeps the clue digits distinct and leaves only fillers for the grid
        // below.
        digits.erase(digits.begin() + index);
    }
    for (int row = 0; row < quiz4MapLength; ++row) {
        std::vector<std::int32_t> cells;
        for (int column = 0; column < quiz4MapLength; ++column)
            cells.push_back(digits[Random::Range(0, static_cast<int>(digits.size()))]);
        puzzle.quiz4Map.push_back(std::move(cells));
    }
    // Runs after the filling because it overwrites it: for a last digit 7 and clues 2, 5 and 8,
    // seven cells take one of those and the other 18 keep fillers.
    for (const PatternCell& cell : GetPosOfNum(puzzle.answer[3]))
        puzzle.quiz4Map[cell[0]][cell[1]] = puzzle.fillingNum[Random::Range(0, pickUpTimes)];
    return puzzle;
}

bool DigitPuzzle::IsValid(const std::vector<std::int32_t>& answer, const DigitMap& map,
                          const std::vector<std::int32_t>& fillingNum) {
    if (answer.size() != 4 || fillingNum.size() != pickUpTimes || !IsSquareMap(map, quiz4MapLength))
        return false;
    return AllDigits(answer) && AllDigits(fillingNum) && std::all_of(map.begin(), map.end(), AllDigits);
}

std::string DigitPuzzle::AnswerString() const {
    std::string text;
    for (std::int32_t digit : answer) text += std::to_string(digit);
    return text;
}

std::string DigitPuzzle::ClueLine(std::int32_t digit) { return std::to_string(digit) + " = ■"; }

std::string DigitPuzzle::CodeLine() const {
    // Each digit becomes text before joining; adding the integers would sum them. 4, 0, 7, 2 gives
    // "407?".
    return std::to_string(answer[0]) + std::to_string(answer[1]) + std::to_string(answer[2]) + "?";
}

}  // namespace yuki
