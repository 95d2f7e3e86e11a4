#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/font/Font.h"
#include "engine/render/Texture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTextGlyphs.h"
#include "game/ui/Dialogue.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace yuki {
namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;

// Draws the world's UI as the game does: texts through the glyph atlas, each
// atlas page a texture.
class DialogueLook : public GlTest {
protected:
    PixelImage DrawUi(const World& world) {
        std::vector<UiDrawList::Quad> quads = UiTextGlyphs::Flatten(
            UiDrawList::Build(world, {kWidth, kHeight}), atlas, [](int page) { return TextureHandle(page + 1); });
        for (int i = 0; i < atlas.PageCount(); ++i) {
            const AtlasPage& page = atlas.Page(i);
            pages.push_back(Texture::Create(page.size, page.size, Texture::Format::Alpha8, page.pixels.data()));
        }
        RenderFrame frame;
        frame.width = kWidth;
        frame.height = kHeight;
        for (const UiDrawList::Quad& q : quads) {
            UiQuad quad;
            quad.rect = {q.rect.x, q.rect.y, q.rect.width, q.rect.height};
            quad.uv = {q.uv.x, q.uv.y, q.uv.width, q.uv.height};
            quad.color = q.color;
            quad.texture = q.texture ? pages[q.texture - 1].get() : nullptr;
            quad.clip = true;
            quad.clipRect = {q.clip.x, q.clip.y, q.clip.width, q.clip.height};
            frame.ui.push_back(quad);
        }
        renderer->Render(frame);
        return renderer->ReadPixels();
    }

    std::unique_ptr<Font> font = Font::OpenDefault();
    GlyphAtlas atlas{*font};
    std::vector<std::unique_ptr<Texture>> pages;
};

// Counts pixels of the rectangle (window pixels) that are clearly lighter than `than`.
int LightPixels(const PixelImage& image, int x0, int y0, int x1, int y1, float than) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) n += Brightness(image.At(x, y)) > than;
    return n;
}

TEST_F(DialogueLook, QuestionWithOptionsAtTheBottomOfThePortraitScreen) {
    Time::Reset();
    World world;
    GameObject& canvas = GameObject::Create("DialogueCanvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>().Stretch();
    GameObject& back = GameObject::Create("Field", &canvas);
    back.AddComponent<RectTransform>().Stretch();
    back.AddComponent<Image>().color = Color{0.55f, 0.62f, 0.72f, 1};
    Dialogue& dialogue = BuildDialogue(canvas);
    Event question;
    question.sentences = {"川の水は冷たそうだ。●★♪ 釣り竿を使って魚を釣る？"};
    question.hasBranchEvent = true;
    question.yesOptionString = "はい";
    question.noOptionString = "いいえ";
    dialogue.StartDialogueEvent(question, [] {});
    for (int i = 0; i < 60; ++i) world.Step(1.0 / 30);
    PixelImage typed = DrawUi(world);
    ASSERT_TRUE(WritePng("dialogue_typed.png", typed));
    EXPECT_GT(LightPixels(typed, 460, 880, 520, 935, 0.6f), 20) << "the next arrow at the bottom right";
    dialogue.DisplayNextSentence();
    world.Step(1.0 / 30);

    PixelImage image = DrawUi(world);
    ASSERT_TRUE(WritePng("dialogue_look.png", image));
    // The window: the lower part of the screen turns dark, the field above stays light.
    EXPECT_LT(Brightness(image.At(270, 700)), 0.2f);
    EXPECT_GT(Brightness(image.At(270, 300)), 0.5f);
    // Typed text shows inside the window; both option captions are drawn on light buttons.
    EXPECT_GT(LightPixels(image, 30, 690, 510, 750, 0.6f), 200);
    EXPECT_GT(Brightness(image.At(60, 885)), 0.8f);
    EXPECT_GT(Brightness(image.At(480, 885)), 0.8f);
    EXPECT_GT(LightPixels(image, 60, 860, 250, 910, 0.8f), 0) << "yes button";
}

}  // namespace
}  // namespace yuki
