/*
 * Draws the clock, the screen cover and the debugging buttons into an image and judges them by
 * counting or sampling pixels. The canvas and its field come first, then the screen manager and
 * the clock, and frames are stepped until the opening fade is over, since its cover would darken
 * the samples. One test checks the layout and a fade at half time, the other the clock's plate and
 * the colour of its digits.
 */
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/world/DebagMaster.h"
#include "game/world/ScreenManager.h"
#include "game/world/TimeController.h"
#include "tests/support/Canvases.h"
#include "tests/support/Frames.h"
#include "tests/support/ScenePicture.h"

namespace yuki::test {
namespace {

using PresentationLook = ScenePictureTest;

TEST_F(PresentationLook, MinutesLeftAtTheTopRightUnderAHalfwayFade) {
    Time::Reset();
    World world;
    GameObject& canvas = ScreenCanvas("MainUI");
    GameObject& back = GameObject::Create("Field", &canvas);
    back.AddComponent<RectTransform>().Stretch();
    const Color field{0.4f, 0.5f, 0.65f, 1};
    back.AddComponent<Image>().color = field;
    ScreenManager& screen = BuildScreenManager(canvas.AddComponent<CanvasGroup>());
    TimeController& clock = BuildTimeController(canvas, GameObject::Create("Sun").transform());
    BuildDebagMaster(canvas);
    clock.SetCurrentTime(40);
    StepFrames(world, 31);  // past the opening fade

    PixelImage clear = DrawUi(world);
    ASSERT_TRUE(WritePng("presentation_clock.png", clear));
    EXPECT_GT(LightPixels(clear, 360, 20, 520, 100, 0.8f), 150) << "the minutes left, top right";
    EXPECT_GT(LightPixels(clear, 20, 20, 240, 80, 0.8f), 50) << "the debugging buttons' captions, top left";
    // The bare field colour in the middle shows that nothing of the opening cover is left, so the
    // fade below starts from a clear picture.
    EXPECT_TRUE(Near(clear.At(270, 500), field));

    screen.StartFadeOut(1);
    // Fifteen frames are half of the one-second fade. The cover's strength is 0.5 * 0.5 = 0.25,
    // which takes the field's red from 0.4 to 0.3.
    StepFrames(world, 15);
    PixelImage fading = DrawUi(world);
    ASSERT_TRUE(WritePng("presentation_fading.png", fading));
    Color quarter{field.r * 0.75f, field.g * 0.75f, field.b * 0.75f, 1};
    EXPECT_TRUE(Near(fading.At(270, 500), quarter, 0.02f)) << "in-quad: a quarter black at half time";
}

// Pixels of the rectangle whose red clearly outweighs their blue: warm text.
int WarmPixels(const PixelImage& image, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Color c = image.At(x, y);
            // The comparison adds 0 or 1. White digits have equal red and blue and do not count;
            // the floor on red leaves out dim pixels.
            n += c.r - c.b > 0.35f && c.r > 0.7f;
        }
    return n;
}

// Over bright snow the minutes stand on a dark plate, and in the day's last hour they turn warm.
TEST_F(PresentationLook, MinutesLeftReadOverSnowOnAPlateAndTurnWarmInTheLastHour) {
    Time::Reset();
    World world;
    GameObject& canvas = GameObject::Create("MainUI");
    canvas.AddComponent<Canvas>();
    Backdrop(canvas, Color{0.93f, 0.95f, 0.98f, 1}, "Snow");
    BuildScreenManager(canvas.AddComponent<CanvasGroup>());
    TimeController& clock = BuildTimeController(canvas, GameObject::Create("Sun").transform());
    // The clock's plate in this 540 x 960 window: the top right corner of the top row.
    const int x0 = 418, y0 = 20, x1 = 528, y1 = 85;
    // 110 by 65 pixels, 7150 in all, so at most 2382 may be light. Bare snow would be light nearly
    // everywhere and break that limit.
    const int area = (x1 - x0) * (y1 - y0);
    struct Case {
        float minutesUsed;
        bool warm;
    };
    // 439 and 440 stand on either side of the change to warm digits; 40 and 495 lie well inside
    // each range.
    for (Case c : {Case{40, false}, Case{439, false}, Case{440, true}, Case{495, true}}) {
        SCOPED_TRACE(c.minutesUsed);
        clock.SetCurrentTime(c.minutesUsed);
        // On the first case these frames also carry the picture past the opening fade.
        StepFrames(world, 31);
        PixelImage picture = DrawUi(world);
        EXPECT_LT(LightPixels(picture, x0, y0, x1, y1, 0.45f), area / 3) << "a dark plate behind the minutes";
        EXPECT_GT(LightPixels(picture, x0, y0, x1, y1, 0.6f), 150) << "the minutes";
        if (c.warm)
            EXPECT_GT(WarmPixels(picture, x0, y0, x1, y1), 100);
        else
            EXPECT_EQ(WarmPixels(picture, x0, y0, x1, y1), 0);
    }
}

}  // namespace
}  // namespace yuki::test
