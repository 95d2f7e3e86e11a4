/*
 * Builds the main interface's buttons over a plain light backdrop, draws one frame and judges it
 * by pixel brightness. The builders hang everything on a single canvas, and the picture is saved
 * before the pixels are checked, so a failed check leaves an image to look at.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/font/Font.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTextGlyphs.h"
#include "game/inventory/InventoryBuilder.h"
#include "game/ui/BottomUIButton.h"
#include "game/ui/UpperUIButton.h"
#include "game/world/TimeController.h"
#include "tests/support/Canvases.h"
#include "tests/support/Frames.h"
#include "tests/support/RenderTestSupport.h"
#include "tests/support/ScenePicture.h"

namespace yuki {
namespace {

using test::Backdrop;
using test::ScreenCanvas;

using test::kFrame;

class NavigationLook : public test::ScenePictureTest {};

// Lays a top-strip button in as the panels' builders would.
void AddUpperButton(UpperUIButton& upper, const char* caption) {
    // The parent is the strip that BuildUpperUIButton made, so that builder has to run first.
    GameObject& object = GameObject::Create(caption, upper.upperUIButton);
    // In canvas units: 200 by 140 comes out as 100 by 70 window pixels.
    object.AddComponent<RectTransform>().sizeDelta = {200, 140};
    object.AddComponent<Image>().color = Color{0.22f, 0.36f, 0.55f, 1};
    object.AddComponent<Button>();
    GameObject& label = GameObject::Create("Text", &object);
    label.AddComponent<RectTransform>().Stretch();
    auto& text = label.AddComponent<Text>();
    text.text = caption;
    text.fontSize = 44;
    text.alignment = TextAnchor::MiddleCenter;
}

TEST_F(NavigationLook, ArrowsAboveTheInventoryAndTheWayBackAtTheTop) {
    Time::Reset();
    World world;
    GameObject& canvas = ScreenCanvas("MainUI");
    Backdrop(canvas, Color{0.78f, 0.84f, 0.92f, 1});
    BuildItemBox(canvas, 6);
    BuildTimeController(canvas, GameObject::Create("Sun").transform()).SetCurrentTime(40);
    UpperUIButton& upper = BuildUpperUIButton(canvas);
    AddUpperButton(upper, "ヒント");
    AddUpperButton(upper, "設定");
    BuildBottomUIButton(canvas);
    world.Step(kFrame);

    PixelImage image = DrawUi(world);
    ASSERT_TRUE(WritePng("navigation_buttons.png", image));
    // Window pixels are half the reference canvas. Each button's corner is dark over the light field,
    // and its caption draws light pixels inside it.
    struct Box {
        const char* name;
        int x0, y0, x1, y1;
    };
    // The arrows mirror each other in the 540 pixel wide window: TurnLeft starts 12 from the left,
    // TurnRight ends at 528, 12 from the right. ZoomOff spans 180 to 360, centred.
    for (const Box& b : std::vector<Box>{{"TurnLeft", 12, 607, 102, 727},
                                         {"TurnRight", 438, 607, 528, 727},
                                         {"ZoomOff", 180, 115, 360, 190}}) {
        EXPECT_LT(Brightness(image.At(b.x0 + 3, b.y0 + 3)), 0.5f) << b.name;
        // The backdrop's channels average about 0.85, under the 0.9 limit, so bare field showing
        // through a box doesn't pass for a caption.
        EXPECT_GT(LightPixels(image, b.x0, b.y0, b.x1, b.y1, 0.9f), 100) << b.name;
    }
    EXPECT_GT(Brightness(image.At(270, 500)), 0.7f) << "the field between the arrows stays clear";
}

}  // namespace
}  // namespace yuki
