#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/GameScene.h"
#include "game/title/TitleScene.h"
#include "game/ui/PopUpsBuilder.h"
#include "tests/game/ui/UiPicture.h"

namespace yuki::test {
namespace {

using TitleLook = UiPictureTest;

TEST_F(TitleLook, SnowyBackdropLargeTitleAndTheMenu) {
    Time::Reset();
    World world;
    MemorySaveStore store;
    BuildTitleScene(store, ShippedCredits());
    for (int i = 0; i < 40; ++i) world.Step(1.0 / 30);
    PixelImage image = DrawUi(world);
    ASSERT_TRUE(WritePng("title_look.png", image));
    // Sky above, snow below: the backdrop lightens downwards.
    EXPECT_LT(Brightness(image.At(20, 20)), Brightness(image.At(20, 940)));
    EXPECT_GT(Brightness(image.At(20, 940)), 0.9f);
    // The title's dark strokes in the upper part; below it the buttons, bonus mode greyed out.
    int dark = 0;
    for (int y = 130; y < 300; ++y)
        for (int x = 150; x < 390; ++x) dark += Brightness(image.At(x, y)) < 0.3f;
    EXPECT_GT(dark, 2000);
    for (int y : {500, 695, 790}) EXPECT_LT(Brightness(image.At(130, y)), 0.5f) << y;
    EXPECT_GT(Brightness(image.At(130, 600)), 0.5f);
}

TEST_F(TitleLook, ExplanationPageOverTheDimmedScreen) {
    Time::Reset();
    World world;
    GameObject& canvas = GameObject::Create("PopUpCanvas");
    canvas.AddComponent<RectTransform>().Stretch();
    canvas.AddComponent<Canvas>();
    GameObject& back = GameObject::Create("Field", &canvas);
    back.AddComponent<RectTransform>().Stretch();
    back.AddComponent<Image>().color = Color{0.55f, 0.62f, 0.72f, 1};
    BuildPopUps(canvas, canvas, ShippedExplainPages());
    world.Step(1.0 / 30);
    ExplainDialogue::instance()->ShowExplainDialogue();
    ExplainDialogue::instance()->PushNextButton();
    world.Step(1.0 / 30);
    PixelImage image = DrawUi(world);
    ASSERT_TRUE(WritePng("explain_look.png", image));
    EXPECT_LT(Brightness(image.At(270, 480)), 0.2f) << "the panel";
    EXPECT_GT(LightPixels(image, 60, 180, 480, 400, 0.7f), 300) << "the page's text";
}

TEST_F(TitleLook, RestartConfirmationOverTheSettingsPanelInTheGame) {
    Time::Reset();
    World world;
    MemorySaveStore store;
    const GameContent content = LoadGameContent(YUKI_CONTENT_DIR);
    BuildGameScene(store, content);
    for (int i = 0; i < 40; ++i) world.Step(1.0 / 30);
    PixelImage field = DrawUi(world);
    ASSERT_TRUE(WritePng("setting_button_look.png", field));
    SettingPanel::instance()->ShowSettingPanel();
    world.Step(1.0 / 30);
    PixelImage panel = DrawUi(world);
    ASSERT_TRUE(WritePng("setting_look.png", panel));
    SettingPanel::instance()->StartFromFirst();
    world.Step(1.0 / 30);
    PixelImage alert = DrawUi(world);
    ASSERT_TRUE(WritePng("alert_look.png", alert));
    // The confirmation's dark panel covers the middle where the settings buttons were.
    EXPECT_GT(Brightness(panel.At(270, 380)), 0.25f) << "a settings button";
    EXPECT_LT(Brightness(alert.At(130, 380)), 0.2f) << "the alert's panel";
}

}  // namespace
}  // namespace yuki::test
