// A look check of the three generated puzzles' boards: builds them on one
// canvas, taps a few cells, and writes the frame to a PNG.
//   yuki_quiz_board_shot out.png
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "game/quiz/DigitPattern.h"
#include "game/quiz/Quiz1.h"
#include "game/quiz/Quiz1Button.h"
#include "game/quiz/Quiz2.h"
#include "game/quiz/Quiz2Button.h"
#include "game/quiz/Quiz4.h"
#include "game/quiz/Quiz4Button.h"
#include "game/quiz/Quiz4Gimic.h"
#include "game/quiz/Quiz4GimicButton.h"
#include "game/quiz/QuizBoardParts.h"
#include "tools/shots/Shot.h"

namespace yuki {
namespace {

// An object laid out from the bottom-left corner of `parent`.
GameObject& Placed(GameObject& parent, const char* name, Vec2 at, Vec2 size) {
    GameObject& object = GameObject::Create(name, &parent);
    auto& rect = object.AddComponent<RectTransform>();
    rect.PinAt({0, 0}, at, size);
    return object;
}

// The flat dark background makes the extent of each puzzle visible in the frame.
GameObject& Area(GameObject& canvas, const char* name, Vec2 at, Vec2 size) {
    GameObject& area = Placed(canvas, name, at, size);
    area.AddComponent<Image>().color = {0.2f, 0.25f, 0.35f, 1};
    return area;
}

GameObject& Line(GameObject& parent, Vec2 at, Vec2 size) { return Placed(parent, "Line", at, size); }

// Answers the component, so that a caller can set its text or hand its address to a puzzle.
Text& Label(GameObject& parent, Vec2 at, Vec2 size) {
    auto& text = Line(parent, at, size).AddComponent<Text>();
    text.fontSize = 60;
    text.color = Color::White();
    return text;
}

// A generated five-by-five board of `Quiz` in `area`, `left` from its edge; its cells' template is kept
// in `cells`.
template <class Quiz, class Cell>
Quiz& Board(GameObject& area, float left, std::vector<std::unique_ptr<GameObject>>& cells) {
    // The quiz is given only a plain pointer to the template, so `cells` has to own it for as long
    // as the board is in use. A growing vector moves the unique_ptrs but not the objects, so the
    // first board's pointer stays good when the second template is added.
    cells.push_back(MakeQuizCellTemplate<Cell>({96, 96}, 44));
    Quiz& quiz = area.AddComponent<Quiz>();
    quiz.buttonTemplate = cells.back().get();
    quiz.parentTransform =
        &MakeQuizGrid(Line(area, {left, 80}, {500, 500}), "Grid", {96, 96}, {5, 5}, 5, 5).transform();
    // Comes after the two assignments, which supply the cell template and the grid the board goes
    // into.
    quiz.CreateQuiz();
    return quiz;
}

int Run(const char* path) {
    shots::Shot shot;
    if (!shot.Open()) return 1;
    World world;
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<Canvas>();

    std::vector<std::unique_ptr<GameObject>> cells;
    GameObject& area1 = Area(canvasObject, "Quiz1", {20, 20}, {520, 600});
    Quiz1& quiz1 = Board<Quiz1, Quiz1Button>(area1, 10, cells);
    // The indices are five apart, the board's width, so the taps fall in one line of the grid.
    for (int i : {9, 14, 19}) quiz1.buttons()[i]->TapButton();
    // Read after the taps, so that the total belongs to the board as drawn.
    Label(area1, {10, 10}, {500, 60}).text =
        "answer " + std::to_string(quiz1.GetQuiz1Answer()) + "  total " + std::to_string(quiz1.totalCost());

    GameObject& area2 = Area(canvasObject, "Quiz2", {560, 20}, {500, 600});
    Quiz2& quiz2 = Board<Quiz2, Quiz2Button>(area2, 0, cells);
    // Taps cells of the generated answer, not fixed ones, so the picture fits whatever board came
    // out. The answer must have at least three cells.
    for (int k = 0; k < 3; ++k) quiz2.TapCell(quiz2.GetAnswerCells()[k]);
    Label(area2, {10, 10}, {480, 60}).text =
        quiz2.GetAnswerString() + " = " + std::to_string(quiz2.GetAnswerCost());

    GameObject& area4 = Area(canvasObject, "Quiz4", {20, 660}, {1040, 1200});
    Quiz4& quiz4 = area4.AddComponent<Quiz4>();
    auto dial = MakeQuizCellTemplate<Quiz4Button>({160, 160}, 100);
    GameObject& dials = MakeQuizGrid(Line(area4, {20, 20}, {700, 160}), "Dials", {160, 160}, {20, 20}, 4, 1);
    // The dials are made here and not by Board: all four are in `buttoms` before CreateQuiz4Map
    // runs and before one is tapped.
    for (int i = 0; i < 4; ++i)
        quiz4.buttoms.push_back(Instantiate(*dial, &dials).GetComponent<Quiz4Button>());
    quiz4.CreateQuiz4Map();
    // Only the first dial is tapped, so the frame shows it beside three untouched ones.
    for (int i = 0; i < 3; ++i) quiz4.buttoms[0]->TapButton();

    GameObject& board = Line(area4, {20, 220}, {1000, 960});
    // Stays inactive until the five rows and four hints are in their lists, so that activation
    // finds them filled.
    board.SetActive(false);
    auto& gimic = board.AddComponent<Quiz4Gimic>();
    auto boardCell = MakeQuizCellTemplate<Quiz4GimicButton>({110, 110}, 70);
    // Rows go upwards from the bottom-left corner at 0, 120, ... 480: 110 for a cell and 10 for
    // the gap. Five cells and four gaps take 590 of the 600 width.
    for (int row = 0; row < 5; ++row) {
        GameObject& rowObject =
            MakeQuizGrid(Line(board, {0, row * 120.0f}, {600, 110}), "Row", {110, 110}, {10, 10}, 5, 1);
        for (int column = 0; column < 5; ++column) Instantiate(*boardCell, &rowObject);
        gimic.buttonsParent.push_back(&rowObject);
    }
    // The same step of 120 sets the four hints beside the lowest four rows, at x 640, clear of the
    // 600-wide cells.
    for (int line = 0; line < 4; ++line)
        gimic.hintsText.push_back(&Label(board, {640, line * 120.0f}, {360, 110}));
    board.SetActive(true);
    // The fourth entry of the answer picks the pattern, so the tapped cells follow the generated
    // code shown above the board. cell[0] indexes the outer list of buttonsMap and cell[1] the
    // inner.
    for (const PatternCell& cell : GetPosOfNum(quiz4.GetQuiz4Answer()[3]))
        gimic.buttonsMap()[cell[0]][cell[1]]->TapText();
    Label(board, {0, 640}, {1000, 80}).text = "code " + quiz4.GetQuiz4AnswerString();

    return shot.Save(world, path) ? 0 : 1;
}

}  // namespace
}  // namespace yuki

// Exits with 2 when no output path is given, 1 when the shot cannot be opened or saved, and 0
// otherwise.
int main(int argc, char** argv) { return argc > 1 ? yuki::Run(argv[1]) : 2; }
