#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/world/DebagMaster.h"
#include "game/world/ScreenManager.h"
#include "game/world/TimeController.h"
#include "tests/game/ui/UiPicture.h"

namespace yuki::test {
namespace {

using PresentationLook = UiPictureTest;

TEST_F(PresentationLook, MinutesLeftAtTheTopRightUnderAHalfwayFade) {
    Time::Reset();
    World world;
    GameObject& canvas = GameObject::Create("MainUI");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>().Stretch();
    GameObject& back = GameObject::Create("Field", &canvas);
    back.AddComponent<RectTransform>().Stretch();
    const Color field{0.4f, 0.5f, 0.65f, 1};
    back.AddComponent<Image>().color = field;
    ScreenManager& screen = BuildScreenManager(canvas.AddComponent<CanvasGroup>());
    TimeController& clock = BuildTimeController(canvas, GameObject::Create("Sun").transform());
    BuildDebagMaster(canvas);
    clock.SetCurrentTime(40);
    for (int i = 0; i < 31; ++i) world.Step(1.0 / 30);  // past the opening fade

    PixelImage clear = DrawUi(world);
    ASSERT_TRUE(WritePng("presentation_clock.png", clear));
    EXPECT_GT(LightPixels(clear, 360, 20, 520, 100, 0.8f), 150) << "the minutes left, top right";
    EXPECT_GT(LightPixels(clear, 20, 20, 240, 80, 0.8f), 50) << "the debugging buttons' captions, top left";
    EXPECT_TRUE(Near(clear.At(270, 500), field));

    screen.StartFadeOut(1);
    for (int i = 0; i < 15; ++i) world.Step(1.0 / 30);
    PixelImage fading = DrawUi(world);
    ASSERT_TRUE(WritePng("presentation_fading.png", fading));
    Color quarter{field.r * 0.75f, field.g * 0.75f, field.b * 0.75f, 1};
    EXPECT_TRUE(Near(fading.At(270, 500), quarter, 0.02f)) << "in-quad: a quarter black at half time";
}

}  // namespace
}  // namespace yuki::test
