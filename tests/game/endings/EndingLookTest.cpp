#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/endings/EndingManager.h"
#include "tests/game/ui/UiPicture.h"

namespace yuki::test {
namespace {

using EndingLook = UiPictureTest;

TEST_F(EndingLook, TheScreenCoversTheFieldWithNumberTitleAndDescription) {
    Time::Reset();
    World world;
    GameObject& canvas = GameObject::Create("MainUICanvas");
    canvas.AddComponent<Canvas>();
    canvas.AddComponent<RectTransform>().Stretch();
    GameObject& field = GameObject::Create("Field", &canvas);
    field.AddComponent<RectTransform>().Stretch();
    field.AddComponent<Image>().color = Color{0.55f, 0.62f, 0.72f, 1};
    Ending ending;
    ending.endingName = EndingName::BadEnd4;
    ending.endingNo = 3;
    ending.endingNameForDisplay = "暗闇の洞窟";
    ending.endingDescription =
        "明かりのない洞窟で足を滑らせた。暗い場所に入るときは、必ず明かりを用意しよう。";
    EndingManager& endings = BuildEndingManager({{ending}});
    world.Step(1.0 / 30);
    endings.StartEnding(EndingName::BadEnd4, false);
    for (int i = 0; i < 95; ++i) world.Step(1.0 / 30);

    PixelImage image = DrawUi(world);
    ASSERT_TRUE(WritePng("ending_look.png", image));
    // The field is covered; the three texts stand light on the dark panel, one under another.
    EXPECT_LT(Brightness(image.At(20, 20)), 0.1f);
    EXPECT_LT(Brightness(image.At(270, 900)), 0.1f);
    EXPECT_GT(LightPixels(image, 0, 210, 540, 260, 0.6f), 50) << "Ending No.3";
    EXPECT_GT(LightPixels(image, 0, 280, 540, 380, 0.6f), 200) << "title";
    EXPECT_GT(LightPixels(image, 40, 430, 500, 560, 0.6f), 200) << "description";
}

}  // namespace
}  // namespace yuki::test
