/*
 * Builds a grid of numbers and signs, walks a random path through it and reads the path's texts as
 * a sum. RunningValue does the reading one text at a time, and the board applies it to taps too,
 * so tapping the same cells gives the same result as CalcArithmeticAnswer. The functions share no
 * state; the caller passes the map and path from one to the next.
 */
#include "game/quiz/ArithmeticRoute.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/quiz/Grid.h"

namespace yuki {

std::optional<std::int32_t> WholeNumberOf(std::string_view text) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    auto [last, error] = std::from_chars(text.data(), end, value);
    // The whole text must be used up: "10" gives 10, while "12a", "=" and a number too large for
    // 32 bits give nothing.
    if (text.empty() || error != std::errc{} || last != end) return std::nullopt;
    return value;
}

bool RunningValue::Apply(std::string_view text) {
    if (auto number = WholeNumberOf(text)) {
        // In 64 bits and held to 32: a hand-edited grid must not overflow the running value.
        const std::int64_t step =
            currentSymbol == ArithmeticSymbols::minus ? -std::int64_t{*number} : *number;
        totalCost = static_cast<std::int32_t>(
            std::clamp<std::int64_t>(std::int64_t{totalCost} + step, INT32_MIN, INT32_MAX));
        return true;
    }
    // The sign stays in force until another replaces it: 10, minus, 3 gives 7, and a further 4
    // with no sign between gives 3.
    if (text == ArithmeticSymbols::plus || text == ArithmeticSymbols::minus) {
        currentSymbol = std::string(text);
        return true;
    }
    return false;
}

StringMap GenerateArithmeticMap(int mapLength, int maxNum, Cell start) {
    const std::array<std::string_view, 2> symbols{ArithmeticSymbols::plus, ArithmeticSymbols::minus};
    StringMap map;
    for (int y = 0; y < mapLength; ++y) {
        std::vector<std::string> row;
        for (int x = 0; x < mapLength; ++x) row.push_back(std::to_string(Random::Range(1, maxNum)));
        map.push_back(std::move(row));
    }
    // A move up or left changes x + y by one, so a path from a start with even x + y alternates
    // between numbers and signs.
    for (int y = 0; y < mapLength; ++y)
        for (int x = 0; x < mapLength; ++x)
            if ((x + y) % 2 == 1) map[y][x] = std::string(symbols[Random::Range(0, 2)]);
    // These two cells need a mapLength of at least 2. Each way up or left to (0, 0) crosses one of
    // them, so the walk meets "=" before the corner.
    map[0][1] = std::string(ArithmeticSymbols::equal);
    map[1][0] = std::string(ArithmeticSymbols::equal);
    map[start.y][start.x] = "10";
    return map;
}

CellQueue CreateArithmeticRoot(const StringMap& map, Cell start, int stepLimit) {
    const int mapLength = static_cast<int>(map.size());
    CellQueue path;
    Cell cell = start;
    for (int counter = 1; map[cell.y][cell.x] != ArithmeticSymbols::equal; ++counter) {
        path.push_back(cell);
        if (counter > stepLimit) {
            Log::Info("max reached");
            break;
        }
        std::vector<Cell> moves;
        for (Direction dir : {Direction::Up, Direction::Left}) {
            const Cell next = GetNextPos(cell, dir);
            if (!IsOutOfRange(next, mapLength)) moves.push_back(next);
        }
        // Only (0, 0) has neither move; stopping there avoids picking from an empty list.
        if (moves.empty()) break;
        cell = moves[Random::Range(0, static_cast<int>(moves.size()))];
    }
    return path;
}

std::int32_t CalcArithmeticAnswer(const StringMap& map, const CellQueue& path) {
    RunningValue value;
    for (const Cell& cell : path) {
        Log::Info("答えの組み合わせ" + std::to_string(cell.x) + "," + std::to_string(cell.y));
        value.Apply(map[cell.y][cell.x]);
    }
    return value.totalCost;
}

std::string ArithmeticAnswerString(const StringMap& map, const CellQueue& path) {
    std::string answer;
    for (const Cell& cell : path) answer += map[cell.y][cell.x];
    return answer;
}

bool IsPathInside(const CellQueue& path, int mapLength) {
    for (const Cell& cell : path)
        if (IsOutOfRange(cell, mapLength)) return false;
    return true;
}

}  // namespace yuki
