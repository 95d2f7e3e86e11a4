/*
 * Holds one constant list of (row, column) cells per digit and picks the list by number.
 * DigitPuzzle::Generate walks the list and makes one random draw per cell, so the order and count
 * of entries decide which draw lands where. The returned span points into these constants and
 * stays valid for the whole run, with a length that differs by digit.
 */
#include "game/quiz/DigitPattern.h"

namespace yuki {
namespace {

// Every digit stays in columns 1..3; columns 0 and 4 only ever hold filler.
constexpr PatternCell _zeroPos[] = {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 3}, {2, 1},
                                    {2, 3}, {3, 1}, {3, 3}, {4, 1}, {4, 2}, {4, 3}};
constexpr PatternCell _onePos[] = {{0, 1}, {0, 2}, {1, 2}, {2, 2}, {3, 2}, {4, 1}, {4, 2}, {4, 3}};
// Two and three differ in one cell: row 3 is drawn at column 1 here and at column 3 in the three.
constexpr PatternCell _twoPos[] = {{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 1}, {2, 2},
                                   {2, 3}, {3, 1}, {4, 1}, {4, 2}, {4, 3}};
constexpr PatternCell _threePos[] = {{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 1}, {2, 2},
                                     {2, 3}, {3, 3}, {4, 1}, {4, 2}, {4, 3}};
constexpr PatternCell _fourPos[] = {{0, 1}, {0, 3}, {1, 1}, {1, 3}, {2, 1}, {2, 2}, {2, 3}, {3, 3}, {4, 3}};
constexpr PatternCell _fivePos[] = {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {2, 1}, {2, 2},
                                    {2, 3}, {3, 3}, {4, 1}, {4, 2}, {4, 3}};
constexpr PatternCell _sixPos[] = {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {2, 1}, {2, 2},
                                   {2, 3}, {3, 1}, {3, 3}, {4, 1}, {4, 2}, {4, 3}};
constexpr PatternCell _sevenPos[] = {{0, 1}, {0, 2}, {0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}};
// The fullest shape with 13 cells; leaving out {2, 2} gives the zero, {1, 3} the six and {3, 1}
// the nine, so one wrong entry can turn a digit into another.
constexpr PatternCell _eightPos[] = {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 3}, {2, 1}, {2, 2},
                                     {2, 3}, {3, 1}, {3, 3}, {4, 1}, {4, 2}, {4, 3}};
constexpr PatternCell _ninePos[] = {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 3}, {2, 1},
                                    {2, 2}, {2, 3}, {3, 3}, {4, 1}, {4, 2}, {4, 3}};

}  // namespace

std::span<const PatternCell> GetPosOfNum(int num) {
    switch (num) {
        case 1:
            return _onePos;
        case 2:
            return _twoPos;
        case 3:
            return _threePos;
        case 4:
            return _fourPos;
        case 5:
            return _fivePos;
        case 6:
            return _sixPos;
        case 7:
            return _sevenPos;
        case 8:
            return _eightPos;
        case 9:
            return _ninePos;
        default:
            return _zeroPos;
    }
}

}  // namespace yuki
