// A look check of the three generated puzzles' boards: builds them on one
// canvas, taps a few cells, and writes the frame to a PNG.
//   yuki_quiz_board_shot out.png
#include <cstdio>
#include <map>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/font/Font.h"
#include "engine/font/GlyphAtlas.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTextGlyphs.h"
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

namespace yuki {
namespace {

// With both anchors and the pivot at {0, 0}, `at` is the offset from that corner of the parent
// rather than from its middle, so areas can be placed by plain coordinates. The image gives each
// area a visible background.
GameObject& Area(GameObject& canvas, const char* name, Vec2 at, Vec2 size) {
    GameObject& area = GameObject::Create(name, &canvas);
    auto& rect = area.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    area.AddComponent<Image>().color = {0.2f, 0.25f, 0.35f, 1};
    return area;
}

// Placed like Area but without an image, so it only positions what is put inside it.
GameObject& Line(GameObject& parent, Vec2 at, Vec2 size) {
    GameObject& line = GameObject::Create("Line", &parent);
    auto& rect = line.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = at;
    rect.sizeDelta = size;
    return line;
}

// The text is returned by reference so that the caller can write it at once or keep its address as
// a hint line.
Text& Label(GameObject& parent, Vec2 at, Vec2 size) {
    auto& text = Line(parent, at, size).AddComponent<Text>();
    text.fontSize = 60;
    text.color = Color::White();
    return text;
}

// The UI quads on a hidden window, written to a PNG.
bool Draw(const std::vector<UiDrawList::Quad>& quads, const GlyphAtlas& atlas, Vec2 window,
          const char* path) {
    SdlBackendOptions options;
    options.width = static_cast<int>(window.x);
    options.height = static_cast<int>(window.y);
    options.hidden = true;
    options.vsync = false;
    auto backend = SdlBackend::Create(options);
    // The renderer is made only once the backend exists; if either fails, nothing is drawn and the
    // caller gets false.
    auto renderer = backend ? Renderer::Create() : nullptr;
    if (!renderer) return false;
    // Owns the page textures until the function returns. The quads below hold plain pointers to
    // them, so the map must outlive the render call.
    std::map<TextureHandle, std::unique_ptr<Texture>> pages;
    for (int page = 0; page < atlas.pageCount(); ++page) {
        const AtlasPage& p = atlas.Page(page);
        // Page 0 is stored under 1, page 1 under 2 and so on, which leaves 0 to mean a quad
        // without a texture. The handles made in Run use the same shift.
        pages[page + 1] = Texture::Create(p.size, p.size, Texture::Format::Alpha8, p.pixels.data());
    }
    RenderFrame frame;
    frame.width = options.width;
    frame.height = options.height;
    for (const auto& q : quads) {
        UiQuad out;
        out.rect = {q.rect.x, q.rect.y, q.rect.width, q.rect.height};
        out.uv = {q.uv.x, q.uv.y, q.uv.width, q.uv.height};
        out.color = q.color;
        out.texture = q.texture ? pages[q.texture].get() : nullptr;
        out.clip = true;
        out.clipRect = {q.clip.x, q.clip.y, q.clip.width, q.clip.height};
        frame.ui.push_back(out);
    }
    renderer->Render(frame);
    return renderer->SaveScreenshot(path);
}

// Returns 0 when the picture was written and 1 when the font or the drawing failed. The cell
// templates are owned here while quizzes 1 and 2 get only raw pointers to them, so they stay in
// scope until the frame is drawn.
int Run(const char* path) {
    auto font = Font::OpenDefault();
    if (!font) return 1;
    GlyphAtlas atlas(*font);

    World world;
    // A fixed seed, so repeated runs build the same puzzles and their pictures can be compared.
    Random::Seed(20261223);
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<Canvas>();

    GameObject& area1 = Area(canvasObject, "Quiz1", {20, 20}, {520, 600});
    auto cell1 = MakeQuizCellTemplate<Quiz1Button>({96, 96}, 44);
    Quiz1& quiz1 = area1.AddComponent<Quiz1>();
    // Template and parent go in before CreateQuiz, which needs both to make the grid's cells.
    quiz1.buttonTemplate = cell1.get();
    quiz1.parentTransform =
        &MakeQuizGrid(Line(area1, {10, 80}, {500, 500}), "Grid", {96, 96}, {5, 5}, 5, 5).transform();
    quiz1.CreateQuiz();
    // The index is y * 5 + x, so 9, 14 and 19 are column 4 of rows 1, 2 and 3: the cells above the
    // start. The label below is written after these taps so that its total includes them.
    for (int i : {9, 14, 19}) quiz1.buttons()[i]->TapButton();
    Text& total1 = Label(area1, {10, 10}, {500, 60});
    total1.text =
        "answer " + std::to_string(quiz1.GetQuiz1Answer()) + "  total " + std::to_string(quiz1.totalCost());

    GameObject& area2 = Area(canvasObject, "Quiz2", {560, 20}, {500, 600});
    auto cell2 = MakeQuizCellTemplate<Quiz2Button>({96, 96}, 44);
    Quiz2& quiz2 = area2.AddComponent<Quiz2>();
    quiz2.buttonTemplate = cell2.get();
    quiz2.parentTransform =
        &MakeQuizGrid(Line(area2, {0, 80}, {500, 500}), "Grid", {96, 96}, {5, 5}, 5, 5).transform();
    quiz2.CreateQuiz();
    // The answer's cells are taken in order from the first, because a walk can begin only at the
    // start cell.
    for (int k = 0; k < 3; ++k) quiz2.TapCell(quiz2.GetAnswerCells()[k]);
    Label(area2, {10, 10}, {480, 60}).text =
        quiz2.GetAnswerString() + " = " + std::to_string(quiz2.GetAnswerCost());

    GameObject& area4 = Area(canvasObject, "Quiz4", {20, 660}, {1040, 1200});
    Quiz4& quiz4 = area4.AddComponent<Quiz4>();
    auto dial = MakeQuizCellTemplate<Quiz4Button>({160, 160}, 100);
    GameObject& dials = MakeQuizGrid(Line(area4, {20, 20}, {700, 160}), "Dials", {160, 160}, {20, 20}, 4, 1);
    for (int i = 0; i < 4; ++i)
        quiz4.buttoms.push_back(Instantiate(*dial, &dials).GetComponent<Quiz4Button>());
    quiz4.CreateQuiz4Map();
    // Leaves the first dial on 3 and the others on 0, so the picture shows both a turned dial and
    // untouched ones.
    for (int i = 0; i < 3; ++i) quiz4.buttoms[0]->TapButton();

    GameObject& board = Line(area4, {20, 220}, {1000, 960});
    // Kept hidden until the rows and text lines are in place, since the gimic fills them when the
    // board is shown.
    board.SetActive(false);
    auto& gimic = board.AddComponent<Quiz4Gimic>();
    auto boardCell = MakeQuizCellTemplate<Quiz4GimicButton>({110, 110}, 70);
    for (int row = 0; row < 5; ++row) {
        // Rows are 120 apart: 110 for a cell and 10 of gap. Five cells take 5 * 110 + 4 * 10 = 590
        // of the 600 width.
        GameObject& rowObject =
            MakeQuizGrid(Line(board, {0, row * 120.0f}, {600, 110}), "Row", {110, 110}, {10, 10}, 5, 1);
        for (int column = 0; column < 5; ++column) Instantiate(*boardCell, &rowObject);
        gimic.buttonsParent.push_back(&rowObject);
    }
    for (int line = 0; line < 4; ++line)
        gimic.hintsText.push_back(&Label(board, {640, line * 120.0f}, {360, 110}));
    board.SetActive(true);
    // Paints the shape of the code's last digit on the board. A pattern cell is row first, then
    // column, and the cells exist in buttonsMap only after the board has been shown.
    for (const PatternCell& cell : GetPosOfNum(quiz4.GetQuiz4Answer()[3]))
        gimic.buttonsMap()[cell[0]][cell[1]]->TapText();
    Label(board, {0, 640}, {1000, 80}).text = "code " + quiz4.GetQuiz4AnswerString();

    // The same window size goes to the quad builder and to Draw, so the quads' places fit the
    // frame they are rendered into.
    const Vec2 window{540, 960};
    const auto quads = UiTextGlyphs::Flatten(UiDrawList::Build(world, window), atlas,
                                             [](int page) { return static_cast<TextureHandle>(page + 1); });
    return Draw(quads, atlas, window, path) ? 0 : 1;
}

}  // namespace
}  // namespace yuki

// Exits with 2 when no output path is given, otherwise with Run's result.
int main(int argc, char** argv) {
    yuki::Log::SetEcho(false);
    return argc > 1 ? yuki::Run(argv[1]) : 2;
}
