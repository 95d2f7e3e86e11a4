#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/ui/Canvas.h"
#include "game/foundation/SaveKeys.h"
#include "game/session/GameScene.h"
#include "game/title/OmakeMode.h"
#include "game/title/TitleScene.h"
#include "game/ui/PopUpsBuilder.h"
#include "tests/support/Canvases.h"
#include "tests/support/Frames.h"
#include "tests/support/ScenePicture.h"

namespace yuki::test {
namespace {

using TitleLook = ScenePictureTest;

class TitleScreenLook : public ScenePictureTest {};

bool Pine(Color c) { return c.g > c.r + 0.04f && Brightness(c) < 0.45f; }
bool Sky(Color c) { return c.b > c.r + 0.12f; }

TEST_F(TitleScreenLook, TheMountainInThreeDBehindALegibleTitleAndMenu) {
    Time::Reset();
    World world;
    MemorySaveStore store;
    BuildTitleScene(store, ShippedCredits());
    StepFrames(world, 40);
    PixelImage image = Draw(world);
    ASSERT_TRUE(WritePng("title_look.png", image));
    // A sky above, dark pines between the title and the menu: the world itself, not a fill.
    EXPECT_GT(Count(image, 0, 0, kWidth, 100, Sky), kWidth * 100 * 9 / 10);
    EXPECT_GT(Count(image, 0, 300, kWidth, 540, Pine), 3000);
    // The title's dark strokes stand out of the sky around them.
    auto dark = [](Color c) { return Brightness(c) < 0.3f; };
    EXPECT_GT(Count(image, 150, 130, 390, 300, dark), 2000);
    EXPECT_LT(Count(image, 0, 130, 120, 300, dark), 50);
    // The buttons' fills, bonus mode greyed out.
    for (int y : {500, 695, 790}) EXPECT_LT(Brightness(image.At(130, y)), 0.5f) << y;
    EXPECT_GT(Brightness(image.At(130, 600)), 0.5f);
}

// Bonus mode over a play saved late in the evening, whose clock would darken the picture.
TEST_F(TitleScreenLook, BonusModeShowsABrightMorningUnderItsNotes) {
    Time::Reset();
    World world;
    MemorySaveStore store;
    store.Save(SaveKeys::CurrentTime, SaveValue{450.0f});
    store.Save(SaveKeys::TitleSceneButton, SaveValue{std::int32_t{1}});
    const GameContent content = LoadGameContent(YUKI_CONTENT_DIR);
    BuildGameScene(store, content);
    StepFrames(world, 40);
    auto light = [](Color c) { return Brightness(c) > 0.75f; };
    PixelImage notes = Draw(world);
    ASSERT_TRUE(WritePng("bonus_look.png", notes));
    // Every page's text ends above its page number: nothing light at the left of the number's row.
    OmakeMode& bonus = *OmakeMode::instance();
    for (int page = 0; page < bonus.PageCount(); ++page) {
        PixelImage drawn = Draw(world);
        ASSERT_TRUE(WritePng("bonus_page_" + std::to_string(page) + ".png", drawn));
        EXPECT_EQ(Count(drawn, 50, 683, 200, 710, light), 0) << "page " << page << " runs over";
        bonus.PushNextButton();
        world.Step(kFrame);
    }
    bonus.CloseNotes();
    StepFrames(world, 30 * 13);
    PixelImage view = Draw(world);
    ASSERT_TRUE(WritePng("bonus_view_look.png", view));

    auto dark = [](Color c) { return Brightness(c) < 0.2f; };
    // The notes: a dark panel with the page's light text, the view above it.
    EXPECT_GT(Count(notes, 40, 330, 500, 700, dark), 40000);
    EXPECT_GT(Count(notes, 40, 330, 500, 700, light), 3000);
    EXPECT_GT(Count(notes, 0, 160, kWidth, 270, [](Color c) { return Brightness(c) > 0.5f; }),
              kWidth * 110 / 2);
    // With the notes closed the morning fills the screen: bright beside the tree, and no longer dimmed by the
    // evening clock.
    EXPECT_GT(Count(view, 340, 160, kWidth, 780, [](Color c) { return Brightness(c) > 0.5f; }),
              200 * 620 * 8 / 10);
    // The view is named after the big tree, and its needles stand in the picture.
    EXPECT_GT(Count(view, 0, 160, kWidth, 780, [](Color c) { return c.g > c.r + 0.05f && c.g > c.b; }),
              kWidth * 620 / 10);
}

TEST_F(TitleLook, ExplanationPageOverTheDimmedScreen) {
    Time::Reset();
    World world;
    GameObject& canvas = ScreenCanvas("PopUpCanvas");
    Backdrop(canvas, Color{0.55f, 0.62f, 0.72f, 1});
    BuildPopUps(canvas, canvas, ShippedExplainPages());
    world.Step(kFrame);
    ExplainDialogue::instance()->ShowExplainDialogue();
    ExplainDialogue::instance()->PushNextButton();
    world.Step(kFrame);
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
    StepFrames(world, 40);
    PixelImage field = DrawUi(world);
    ASSERT_TRUE(WritePng("setting_button_look.png", field));
    SettingPanel::instance()->ShowSettingPanel();
    world.Step(kFrame);
    PixelImage panel = DrawUi(world);
    ASSERT_TRUE(WritePng("setting_look.png", panel));
    SettingPanel::instance()->StartFromFirst();
    world.Step(kFrame);
    PixelImage alert = DrawUi(world);
    ASSERT_TRUE(WritePng("alert_look.png", alert));
    // The confirmation's dark panel covers the middle where the settings buttons were.
    EXPECT_GT(Brightness(panel.At(225, 475)), 0.25f) << "a settings button (the chosen text speed)";
    EXPECT_LT(Brightness(alert.At(130, 380)), 0.2f) << "the alert's panel";
}

}  // namespace
}  // namespace yuki::test
