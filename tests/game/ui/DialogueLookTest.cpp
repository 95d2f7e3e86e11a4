/*
 * Draws a question dialogue over a light backdrop and checks the picture by sampling brightness
 * and counting light pixels in fixed regions. One picture is taken once the sentence is typed,
 * another after advancing to the options. Both are written as PNG files, so a failed check can be
 * compared with what was drawn.
 */
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ui/Dialogue.h"
#include "tests/support/Canvases.h"
#include "tests/support/Frames.h"
#include "tests/support/ScenePicture.h"

namespace yuki::test {
namespace {

using DialogueLook = ScenePictureTest;

TEST_F(DialogueLook, QuestionWithOptionsAtTheBottomOfThePortraitScreen) {
    Time::Reset();
    World world;
    GameObject& canvas = ScreenCanvas("DialogueCanvas");
    Backdrop(canvas, Color{0.55f, 0.62f, 0.72f, 1});
    Dialogue& dialogue = BuildDialogue(canvas);
    Event question;
    question.sentences = {"川の水は冷たそうだ。●★♪ 釣り竿を使って魚を釣る？"};
    question.hasBranchEvent = true;
    question.yesOptionString = "はい";
    question.noOptionString = "いいえ";
    dialogue.StartDialogueEvent(question, [] {});
    // The sentence has 26 code points, typed one per frame by default, so 60 frames also leave
    // room for the window to open.
    StepFrames(world, 60);
    PixelImage typed = DrawUi(world);
    ASSERT_TRUE(WritePng("dialogue_typed.png", typed));
    EXPECT_GT(LightPixels(typed, 460, 810, 520, 865, 0.6f), 20) << "the next arrow at the bottom right";
    // There is just one sentence, so advancing past it brings up the options.
    dialogue.DisplayNextSentence();
    world.Step(kFrame);

    PixelImage image = DrawUi(world);
    ASSERT_TRUE(WritePng("dialogue_look.png", image));
    // The window: the lower part of the screen turns dark, the field above stays light.
    EXPECT_LT(Brightness(image.At(270, 700)), 0.2f);
    EXPECT_GT(Brightness(image.At(270, 300)), 0.5f);
    // Typed text shows inside the window; both options wear the game's blue buttons with light captions.
    EXPECT_GT(LightPixels(image, 30, 620, 510, 680, 0.6f), 200);
    // The two points lie at the outer ends of the caption areas checked below, one on each button,
    // to sample the fill colour.
    for (int x : {60, 480}) {
        Color fill = image.At(x, 815);
        EXPECT_GT(fill.b, fill.r + 0.2f) << x;
        EXPECT_LT(Brightness(fill), 0.6f) << x;
    }
    EXPECT_GT(LightPixels(image, 60, 790, 250, 840, 0.8f), 20) << "yes button's caption";
    EXPECT_GT(LightPixels(image, 290, 790, 480, 840, 0.8f), 20) << "no button's caption";
}

}  // namespace
}  // namespace yuki::test
