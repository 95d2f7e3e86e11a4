#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SceneCamera.h"
#include "engine/save/MemorySaveStore.h"
#include "game/inventory/CompassNeedle.h"
#include "game/inventory/InkText.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/Slot.h"
#include "game/inventory/ZoomPanel.h"
#include "game/inventory/ZoomedObjectRotater.h"
#include "game/session/GameContent.h"
#include "game/session/GameScene.h"
#include "game/ui/Dialogue.h"
#include "tests/support/Frames.h"
#include "tests/support/ScenePicture.h"
#include "tests/support/ShippedContent.h"

namespace yuki {
namespace {

using test::kFrame;

// The clue objects, each as the zoom view shows it: what its picture must hold is its ink (the dark
// strokes of its signs), which only the drawn signs give.
struct Clue {
    ItemName item;
    bool turnedOver;
    // Dark pixels the signs give at least, on a 540 x 960 window.
    int leastInk;
};

// Dark ink: the signs' strokes under the player light, darker than any paper, tin or dial around them.
bool Ink(Color c) { return Brightness(c) < 0.3f && c.b < 0.4f && c.r < 0.35f; }

// Opens the zoom view of `item` in a game scene built from `content`, as a player does: the item in the
// first slot, tapped twice.
GameObject* OpenZoomView(World& world, MemorySaveStore& store, const GameContent& content, ItemName item) {
    RegisterGameScene(world, store, content);
    world.LoadSceneNow("GameScene");
    for (int i = 0; i < 45; ++i) world.Step(kFrame);
    ItemBox& box = *ItemBox::instance();
    box.SetItem(item);
    Dialogue::instance()->EndDialogue();
    for (int i = 0; i < 15; ++i) world.Step(kFrame);
    box.slots[0]->TapSlot();
    box.slots[0]->TapSlot();
    for (int i = 0; i < 20; ++i) world.Step(kFrame);
    ZoomPanel* view = ZoomPanel::instance();
    return view ? view->zoomedPrefab : nullptr;
}

// The window pixels inside the face of the shown item: its model's bounds as the camera sees them, drawn
// in a little so that the backdrop around it never counts.
struct Area {
    int left = 0, top = 0, right = 0, bottom = 0;
};

Area FaceOf(const GameObject& shown, Vec2 window) {
    const Bounds b = shown.GetComponent<MeshRenderer>()->mesh->ComputeBounds();
    Vec2 low{window.x, window.y}, high{0, 0};
    for (int corner = 0; corner < 8; ++corner) {
        Vec3 local{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                   corner & 4 ? b.max.z : b.min.z};
        Vec2 at = MainCameraWorldToScreen(shown.transform().TransformPoint(local), window).value_or(Vec2{});
        low = {std::min(low.x, at.x), std::min(low.y, at.y)};
        high = {std::max(high.x, at.x), std::max(high.y, at.y)};
    }
    const float inset = 0.04f * (high.x - low.x);
    return {static_cast<int>(std::max(0.0f, low.x + inset)), static_cast<int>(std::max(0.0f, low.y + inset)),
            static_cast<int>(std::min(window.x, high.x - inset)),
            static_cast<int>(std::min(window.y, high.y - inset))};
}

class ClueLook : public test::ScenePictureTest {
  protected:
    // The ink of the view of `clue` in a game scene built from `content`, written to `picture` when named.
    int InkOf(const GameContent& content, const Clue& clue, const std::string& picture) {
        World world;
        MemorySaveStore store;
        GameObject* shown = OpenZoomView(world, store, content, clue.item);
        EXPECT_NE(shown, nullptr);
        if (!shown) return 0;
        if (clue.turnedOver) shown->GetComponent<ZoomedObjectRotater>()->TurnOverItem();
        for (int i = 0; i < 2; ++i) world.Step(kFrame);
        PixelImage image = Draw(world);
        if (!picture.empty()) WritePng(picture, image);
        Area face = FaceOf(*shown, {kWidth, kHeight});
        return Count(image, face.left, face.top, face.right, face.bottom, Ink);
    }
};

// Dark pixels a line of signs gives at least, on a 540 x 960 window.
constexpr int kInkPerLine = 200;

const Clue kClues[] = {
    // The slope note's four rules.
    {ItemName::Quiz0Hint, false, 1500},
    // The tin sheet's hook line and its four signs.
    {ItemName::Quiz6Hint, false, 1500},
    // The cave memo's grid of digits and its clue lines, and the code on its back.
    {ItemName::Quiz4Hint, false, 2000},
    {ItemName::Quiz4Hint, true, 1500},
};

TEST_F(ClueLook, EveryClueObjectShowsItsSignsInTheZoomView) {
    const GameContent& shipped = test::ShippedContent();
    // The same objects with nothing written on them: what the bare paper, tin and card leave dark.
    GameContent bare = shipped;
    bare.inventory.zoomedWriting.clear();
    for (const Clue& clue : kClues) {
        SCOPED_TRACE(std::string(EnumText(clue.item)) + (clue.turnedOver ? " (back)" : ""));
        const char* keep = std::getenv("YUKI_CLUE_PICTURES");
        std::string picture = keep ? std::string(keep) + "/" + std::string(EnumText(clue.item)) +
                                         (clue.turnedOver ? "-back" : "") + ".png"
                                   : "";
        int written = InkOf(shipped, clue, picture);
        EXPECT_GE(written, clue.leastInk);
        auto lines = shipped.inventory.zoomedWriting.find(std::string(EnumText(clue.item)));
        if (lines == shipped.inventory.zoomedWriting.end()) continue;
        // Each line written on it adds its own ink to what the bare object shows (the tin's hook line).
        int unwritten = InkOf(bare, clue, "");
        EXPECT_GE(written - unwritten, kInkPerLine * static_cast<int>(lines->second.size()))
            << "written " << written << ", bare " << unwritten;
    }
}

// The memo writes its board with InkText; with the ink switched off the view loses its signs.
TEST_F(ClueLook, TheCaveMemoIsReadByItsInkNotByItsState) {
    const Clue front{ItemName::Quiz4Hint, false, 0};
    int inked = InkOf(test::ShippedContent(), front, "");
    World world;
    MemorySaveStore store;
    GameObject* shown = OpenZoomView(world, store, test::ShippedContent(), ItemName::Quiz4Hint);
    ASSERT_NE(shown, nullptr);
    for (InkText* ink : shown->GetComponentsInChildren<InkText>()) ink->gameObject().SetActive(false);
    world.Step(kFrame);
    Area face = FaceOf(*shown, {kWidth, kHeight});
    int blank = Count(Draw(world), face.left, face.top, face.right, face.bottom, Ink);
    EXPECT_GT(inked, 2000);
    EXPECT_LT(blank * 4, inked) << "inked " << inked << ", blank " << blank;
}

float Along(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

// The compass's needle is drawn where north lies: its red half's pixels gather about the point its north
// tip projects to, on the side of the dial that north is on as the camera faces.
TEST_F(ClueLook, TheCompassNeedleIsDrawnTowardsNorth) {
    World world;
    MemorySaveStore store;
    GameObject* shown = OpenZoomView(world, store, test::ShippedContent(), ItemName::Compass);
    ASSERT_NE(shown, nullptr);
    const Transform* needle = shown->transform().Find("Needle");
    ASSERT_NE(needle, nullptr);
    const auto* pointer = needle->gameObject().GetComponent<CompassNeedle>();
    ASSERT_NE(pointer, nullptr);
    // North flattened onto the dial, from the dial's own turn: where the tip must be drawn.
    const Vec3 normal = shown->transform().rotation() * pointer->faceRotation * Vec3{0, 1, 0};
    const Vec3 north = (CompassNeedle::kNorth - normal * Dot(normal, CompassNeedle::kNorth)).Normalized();
    const Vec2 window{kWidth, kHeight};
    auto tip = MainCameraWorldToScreen(needle->position() + north * 0.06f, window);
    auto hub = MainCameraWorldToScreen(needle->position(), window);
    ASSERT_TRUE(tip && hub);
    PixelImage image = Draw(world);
    Area face = FaceOf(*shown, window);
    Vec2 sum{0, 0};
    int red = 0;
    for (int y = face.top; y < face.bottom; ++y)
        for (int x = face.left; x < face.right; ++x) {
            Color c = image.At(x, y);
            if (c.r > 0.6f && c.g < 0.35f && c.b < 0.35f) {
                sum = sum + Vec2{static_cast<float>(x), static_cast<float>(y)};
                ++red;
            }
        }
    ASSERT_GT(red, 300);
    const Vec2 middle = sum * (1.0f / static_cast<float>(red));
    // The red half lies between the hub and the tip, the way the tip points.
    const Vec2 pointing = *tip - *hub;
    EXPECT_GT(Along(middle - *hub, pointing), 0.25f * Along(pointing, pointing)) << "red half towards north";
    EXPECT_LT((middle - (*hub + pointing * 0.5f)).Length(), 0.5f * pointing.Length() + 10);
}

}  // namespace
}  // namespace yuki
