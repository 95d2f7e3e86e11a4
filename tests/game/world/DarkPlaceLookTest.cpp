// The dark cave as the player sees it, drawn through the renderer over the real game scene, with and
// without the torch (needs an offscreen GL context).
#include <algorithm>
#include <vector>

#include "engine/core/Time.h"
#include "engine/save/MemorySaveStore.h"
#include "game/foundation/SaveKeys.h"
#include "game/session/GameContent.h"
#include "game/session/GameScene.h"
#include "game/world/CameraController.h"
#include "game/world/ScreenManager.h"
#include "tests/support/Frames.h"
#include "tests/support/SavedPlay.h"
#include "tests/support/ScenePicture.h"
#include "tests/support/ShippedContent.h"

namespace yuki::test {
namespace {

// The median brightness of a rectangle: the falling snow's few bright flakes leave it be.
float Median(const PixelImage& image, int x0, int y0, int x1, int y1) {
    std::vector<float> values;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) values.push_back(Brightness(image.At(x, y)));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2),
                     values.end());
    return values[values.size() / 2];
}

// How bright the field's left and right edges are against its middle, in a band of snowy ground
// clear of the interface: a darkened place has dark edges.
float EdgeToMiddle(const PixelImage& image) {
    constexpr int kTop = 530, kBottom = 600;
    float edges = (Median(image, 0, kTop, 40, kBottom) + Median(image, 500, kTop, 540, kBottom)) / 2;
    return edges / Median(image, 230, kTop, 310, kBottom);
}

struct Looks {
    PixelImage mouth;   // facing the cave's mouth
    PixelImage inside;  // at the zoom point inside
    PixelImage plain;   // the mouth again with the darkness taken off by hand, for comparison
    bool lightAfterLeaving = false;
};

class DarkPlaceLook : public ScenePictureTest {
  protected:
    // The banner under the picture loads on every run, never failing at random.
    SureAdverts adverts;

    static void Seconds(World& world, double seconds) { StepFrames(world, FramesIn(seconds)); }

    // Late in the afternoon on the frozen river, the torch lit or not: turned to the cave, into it,
    // back out and away.
    Looks Visit(bool torch) {
        Time::Reset();
        World world;
        MemorySaveStore store;
        SavePlayAt(store, {8, 0}, 400,
                   torch ? std::set<ItemName>{ItemName::FireTorch} : std::set<ItemName>{});
        BuildGameScene(store, ShippedContent());
        Seconds(world, 1.5);
        CameraController& camera = *CameraController::instance();
        ScreenManager& screen = *ScreenManager::instance();
        const std::string name = torch ? "with_torch" : "without_torch";
        Looks looks;
        camera.TurnRight();
        Seconds(world, 1.5);
        looks.mouth = Draw(world);
        EXPECT_TRUE(WritePng("dark_cave_mouth_" + name + ".png", looks.mouth));
        camera.ZoomCameraOn(1);
        Seconds(world, 1.5);
        looks.inside = Draw(world);
        EXPECT_TRUE(WritePng("dark_cave_inside_" + name + ".png", looks.inside));
        camera.TapZoomOffButton();
        camera.TurnRight();
        Seconds(world, 1.5);
        looks.lightAfterLeaving = screen.vig->intensity == 0 && screen.lift->active;
        camera.TurnLeft();
        Seconds(world, 1.5);
        screen.TurnDarkModeOff();
        screen.TurnLiftOn();
        looks.plain = Draw(world);
        return looks;
    }
};

TEST_F(DarkPlaceLook, TheDarkCaveIsDarkWithoutTheTorchAndLitWithIt) {
    Looks dark = Visit(false);
    Looks lit = Visit(true);
    float darkEdges = EdgeToMiddle(dark.mouth), litEdges = EdgeToMiddle(lit.mouth);
    float plainEdges = EdgeToMiddle(dark.plain);
    // Without the torch the mouth darkens towards the edges; the torch leaves only a soft edge.
    EXPECT_LT(darkEdges, litEdges - 0.05f) << darkEdges << " " << litEdges;
    EXPECT_LT(litEdges, plainEdges - 0.01f) << litEdges << " " << plainEdges;
    // With the torch the clock's darkening of the late afternoon is gone.
    EXPECT_GT(Median(lit.mouth, 230, 530, 310, 600), Median(dark.mouth, 230, 530, 310, 600) + 0.03f);
    // Inside, the torch shows the walls that the dark hides.
    float darkInside = Median(dark.inside, 0, 200, 540, 580);
    float litInside = Median(lit.inside, 0, 200, 540, 580);
    EXPECT_GT(litInside, darkInside * 1.3f) << darkInside << " " << litInside;
    EXPECT_LT(EdgeToMiddle(dark.inside), EdgeToMiddle(lit.inside));
    // Away from the cave the day's own look is back.
    EXPECT_TRUE(dark.lightAfterLeaving);
    EXPECT_TRUE(lit.lightAfterLeaving);
}

}  // namespace
}  // namespace yuki::test
