/*
 * Builds the memo in two independent parts: Paper makes the visible sheet with its ruled grid, and
 * Write adds the text objects and tap boxes. Both take their positions from the same constants, so
 * digits land inside the ruled cells. Write also fills the lists of the Quiz4Gimic it adds, in an
 * order of rows from the top, then clues from the left, then the code.
 */
#include "game/inventory/MemoBoard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/Text.h"
#include "game/inventory/InkText.h"
#include "game/quiz/DigitPuzzle.h"
#include "game/quiz/Quiz4Gimic.h"
#include "game/quiz/Quiz4GimicButton.h"

namespace yuki::MemoBoard {

namespace {

constexpr Color kPaper{0.93f, 0.90f, 0.80f, 1};
constexpr Color kRule{0.35f, 0.38f, 0.48f, 1};
constexpr float kThickness = 0.004f;
// Ink lies just off the paper, on the side it is written on.
constexpr float kInkLift = kThickness / 2 + 0.0012f;
// The layers stack by height: paper surface at 0.002, rules centred at 0.0026, ink at 0.0032, so
// none share a plane and flicker.
constexpr float kRuleLift = kThickness / 2 + 0.0006f;
constexpr float kRuleWidth = 0.003f;
constexpr int kSide = DigitPuzzle::quiz4MapLength;
constexpr float kGridTop = kHeight / 2 - 0.018f;
constexpr float kGridWidth = kCellPitch * kSide;
constexpr float kCluePitch = 0.1f;

// Columns are centred on zero: with five, column 0 sits at -0.104, column 2 at 0 and column 4 at
// 0.104.
float CellX(int column) { return (static_cast<float>(column) - (kSide - 1) / 2.0f) * kCellPitch; }
float CellY(int row) { return kGridTop - kCellPitch / 2 - static_cast<float>(row) * kCellPitch; }

GameObject& Line(GameObject& parent, std::string name, Vec3 at, float height, bool onBack) {
    GameObject& object = GameObject::Create(std::move(name), &parent);
    object.transform().localPosition = at;
    object.AddComponent<Text>();
    auto& ink = object.AddComponent<InkText>();
    ink.height = height;
    ink.onBack = onBack;
    return object;
}

}  // namespace

MeshData Paper() {
    MeshData centred = MeshBuilder::Box({kWidth, kHeight, kThickness}, kPaper);
    const float gridMiddle = kGridTop - kGridWidth / 2;
    // Five cells need six lines each way, hence the inclusive bound.
    for (int i = 0; i <= kSide; ++i) {
        float across = -kGridWidth / 2 + static_cast<float>(i) * kCellPitch;
        // The extra rule width closes the corners: the outer lines are centred at 0.13 from the
        // middle and reach 0.1315, just where the lengthened bars end.
        centred.Append(MeshBuilder::Box({kGridWidth + kRuleWidth, kRuleWidth, 0.0004f}, kRule),
                       Mat4::Translation({0, kGridTop - static_cast<float>(i) * kCellPitch, -kRuleLift}));
        centred.Append(MeshBuilder::Box({kRuleWidth, kGridWidth + kRuleWidth, 0.0004f}, kRule),
                       Mat4::Translation({across, gridMiddle, -kRuleLift}));
    }
    return centred;
}

void Write(GameObject& memo) {
    auto& board = memo.AddComponent<Quiz4Gimic>();
    for (int row = 0; row < kSide; ++row) {
        GameObject& rowObject = GameObject::Create("Row" + std::to_string(row), &memo);
        board.buttonsParent.push_back(&rowObject);
        for (int column = 0; column < kSide; ++column) {
            GameObject& cell = Line(rowObject, "Cell" + std::to_string(column),
                                    {CellX(column), CellY(row), -kInkLift}, kCellDigit, false);
            cell.AddComponent<Quiz4GimicButton>();
            auto& box = cell.AddComponent<BoxCollider>();
            // Slightly smaller than the pitch, leaving a gap of about 0.002 between neighbours.
            // The box also stands out in front of the paper's own, so a tap from the front meets
            // the cell first.
            box.size = {kCellPitch * 0.96f, kCellPitch * 0.96f, 0.004f};
        }
    }
    // The clue lines side by side under the grid, so that the whole front stays clear of the message window.
    const float cluesY = kGridTop - kGridWidth - 0.026f;
    for (int k = 0; k < DigitPuzzle::pickUpTimes; ++k) {
        // Centres the clues: three of them stand at -0.1, 0 and 0.1.
        float x = (static_cast<float>(k) - (DigitPuzzle::pickUpTimes - 1) / 2.0f) * kCluePitch;
        GameObject& clue = Line(memo, "Clue" + std::to_string(k), {x, cluesY, -kInkLift}, kClueDigit, false);
        board.hintsText.push_back(clue.GetComponent<Text>());
    }
    GameObject& code = Line(memo, "Code", {0, 0.02f, kInkLift}, kCodeDigit, true);
    // The code must follow the clues, as its index in the list is pickUpTimes.
    board.hintsText.push_back(code.GetComponent<Text>());
    auto& paper = memo.AddComponent<BoxCollider>();
    paper.size = {kWidth, kHeight, kThickness};
}

}  // namespace yuki::MemoBoard
