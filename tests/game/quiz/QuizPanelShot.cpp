// A look check of the quiz panel: builds it from the shipped content, opens
// one quiz, taps a few of its buttons and writes the frame to a PNG.
//   yuki_quiz_panel_shot QUIZ out.png
#include <cstdlib>
#include <map>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/font/Font.h"
#include "engine/font/GlyphAtlas.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTextGlyphs.h"
#include "game/quiz/Quiz1.h"
#include "game/quiz/Quiz2.h"
#include "game/quiz/Quiz4.h"
#include "game/quiz/QuizPanel.h"
#include "game/quiz/QuizPanelBuilder.h"

namespace yuki {
namespace {

// Opens a hidden window of the given size, uploads each atlas page as a texture, turns the quads
// into one frame's UI list and saves the rendered picture. Returns false when no backend or
// renderer can be made, or when the screenshot can't be written.
bool Draw(const std::vector<UiDrawList::Quad>& quads, const GlyphAtlas& atlas, Vec2 window,
          const char* path) {
    SdlBackendOptions options;
    options.width = static_cast<int>(window.x);
    options.height = static_cast<int>(window.y);
    options.hidden = true;
    options.vsync = false;
    auto backend = SdlBackend::Create(options);
    // The renderer is asked for only once a backend exists. A failed backend leaves it null too,
    // so the one check below covers both.
    auto renderer = backend ? Renderer::Create() : nullptr;
    if (!renderer) return false;
    std::map<TextureHandle, std::unique_ptr<Texture>> pages;
    for (int page = 0; page < atlas.pageCount(); ++page) {
        const AtlasPage& p = atlas.Page(page);
        // The key is page + 1 because Run gives Flatten the same numbering: page 0 has handle 1.
        // Handle 0 stays free for quads without a texture.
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

// Taps the first few buttons of the open quiz, each one time more than the one before.
void TapSome(const GameObject& content) {
    int times = 1;
    for (Button* button : content.GetComponentsInChildren<Button>()) {
        if (button->gameObject().name() == "Answer") continue;
        for (int i = 0; i < times; ++i) button->Click();
        // The first button gets one click, the second two, the third three; then times reaches 4
        // and the loop ends. A skipped "Answer" button doesn't raise the count.
        if (++times > 3) break;
    }
}

// Returns 0 when the picture was written, 1 when the font or the drawing failed.
int Run(int quiz, const char* path) {
    auto font = Font::OpenDefault();
    if (!font) return 1;
    GlyphAtlas atlas(*font);

    World world;
    // A fixed seed gives the same puzzles on each run, so two pictures can be compared.
    Random::Seed(20261223);
    GameObject& canvas = GameObject::Create("Canvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>().Stretch();
    QuizPanel& panel = BuildQuizPanel(canvas, LoadQuizContent(YUKI_SHIPPED_CONTENT));
    panel.AllQuizOpen();
    Quiz1::instance()->CreateQuiz();
    Quiz2::instance()->CreateQuiz();
    Quiz4::instance()->CreateQuiz4Map();
    panel.ShowSelectQuizPanel(quiz);
    world.Step(1.0 / 30);
    TapSome(*panel.quizContens[static_cast<std::size_t>(quiz)]);

    const Vec2 window{540, 960};
    // Flattening has to come before Draw, which uploads the atlas pages as they stand at that
    // moment.
    const auto quads = UiTextGlyphs::Flatten(UiDrawList::Build(world, window), atlas,
                                             [](int page) { return static_cast<TextureHandle>(page + 1); });
    return Draw(quads, atlas, window, path) ? 0 : 1;
}

}  // namespace
}  // namespace yuki

int main(int argc, char** argv) {
    yuki::Log::SetEcho(false);
    // Too few arguments end with 2. A quiz number of quizCount or more wraps round to the first
    // ones, and text that isn't a number counts as 0.
    return argc > 2 ? yuki::Run(std::atoi(argv[1]) % yuki::QuizPanel::quizCount, argv[2]) : 2;
}
