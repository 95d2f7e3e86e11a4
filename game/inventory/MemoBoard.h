#pragma once

#include "engine/render/MeshData.h"

namespace yuki {

class GameObject;

// The cave memo, the one clue to the phone's password. Its front is the 5 x 5 grid of digits with the
// three clue lines under it, its back the code with its last digit missing; the board fills them from the
// play's quiz 4 when the memo is first shown, and a tap on a cell paints it.
namespace MemoBoard {
inline constexpr const char* kModel = "Quiz4Hint";
inline constexpr float kWidth = 0.30f;
inline constexpr float kHeight = 0.34f;
inline constexpr float kCellPitch = 0.052f;
inline constexpr float kCellDigit = 0.032f;
inline constexpr float kClueDigit = 0.022f;
inline constexpr float kCodeDigit = 0.06f;

// The paper with the grid's lines, centred on its origin, its front facing -Z.
MeshData Paper();
// Writes the board onto the memo's zoom object: a row object per grid row with a cell per digit, the
// three clue lines and the code line on the back, and a tap box over the paper so that a tap on the back
// does not reach a cell through it.
void Write(GameObject& memo);
}  // namespace MemoBoard

}  // namespace yuki
