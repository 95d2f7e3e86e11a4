// A tap on the open view that reaches nothing is answered at the finger by a puff of snow, which melts
// by itself and never stands in the way of the next tap; a tap that a panel or a fade took shows none.
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TapHandler.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/session/GameScene.h"
#include "game/ui/Dialogue.h"
#include "game/ui/ExplainDialogue.h"
#include "game/ui/TapPuff.h"
#include "game/world/CameraController.h"
#include "game/world/ScreenManager.h"
#include "tests/support/Frames.h"
#include "tests/support/QuietLog.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/ShippedGameScene.h"

namespace yuki {
namespace {

using test::StepFrames;

constexpr Vec2 kWindow{1080, 1920};

class TapPuffInGame : public ::testing::Test {
  protected:
    test::QuietLog quiet;
    TapPuffInGame() {
        Time::Reset();
        RegisterGameScene(world, store, test::ShippedContent());
        world.LoadSceneNow("GameScene");
        test::AimAtMainCamera(router, kWindow);
        Dialogue::instance()->EndDialogue();
        StepFrames(world, 45);
        ExplainDialogue::instance()->CloseExplainDialogue();
        StepFrames(world, 2);
    }

    // A point of the view with no interface over it where the world answers no tap.
    std::optional<Vec2> BarePoint() const {
        UiTree tree = UiTree::Collect(world, kWindow);
        for (float y = 500; y < 1400; y += 60)
            for (float x = 100; x < 1000; x += 60) {
                if (tree.Raycast({x, y}) >= 0) continue;
                auto ray = MainCameraRay({x, y}, kWindow);
                if (!ray) continue;
                auto hit = Physics::Raycast(world, *ray);
                if (!hit || TapRouter::HandlersFor(hit->collider->gameObject()).empty()) return Vec2{x, y};
            }
        return std::nullopt;
    }
    int Showing() const {
        int shown = 0;
        if (!TapPuff::instance()) return 0;
        for (const TapPuff::Puff& puff : TapPuff::instance()->puffs())
            shown += puff.root->activeInHierarchy();
        return shown;
    }
    Rect Drawn(const GameObject& object) const {
        UiTree tree = UiTree::Collect(world, kWindow);
        int node = tree.IndexOf(object);
        return node >= 0 ? tree.nodes()[static_cast<std::size_t>(node)].rect : Rect{};
    }

    World world;
    MemorySaveStore store;
    TapRouter router{world};
};

TEST_F(TapPuffInGame, ATapOnBareSnowPuffsAtTheFingerAndMeltsAway) {
    const std::optional<Vec2> bare = BarePoint();
    ASSERT_TRUE(bare);
    ASSERT_EQ(Showing(), 0);
    router.TapAt(*bare);
    StepFrames(world, 2);
    ASSERT_EQ(Showing(), 1);
    // The flakes stand round the finger, near enough to read as its answer.
    const TapPuff::Puff& puff = TapPuff::instance()->puffs()[0];
    Vec2 centre{0, 0};
    for (const RectTransform* flake : puff.flakes) centre = centre + Drawn(flake->gameObject()).Center();
    centre = centre * (1.0f / static_cast<float>(puff.flakes.size()));
    EXPECT_LT((centre - *bare).Length(), 30.0f);
    // It takes no tap: the same point still reaches the view, and a second puff answers it.
    UiTree tree = UiTree::Collect(world, kWindow);
    EXPECT_LT(tree.Raycast(*bare), 0);
    router.TapAt(*bare);
    StepFrames(world, 2);
    EXPECT_EQ(Showing(), 2);
    StepFrames(world, 20);
    EXPECT_EQ(Showing(), 0);
}

TEST_F(TapPuffInGame, ATapThatAPanelOrAFadeTookShowsNoPuff) {
    const std::optional<Vec2> bare = BarePoint();
    ASSERT_TRUE(bare);
    RequiredItemBox::instance()->ShowRequiredItemsPanel();
    StepFrames(world, 2);
    router.TapAt(*bare);
    StepFrames(world, 2);
    EXPECT_EQ(Showing(), 0) << "the checklist took the tap";
    RequiredItemBox::instance()->CloseRequiredItemsPanel();
    ScreenManager::instance()->StartFadeOut(1, nullptr);
    StepFrames(world, 5);
    router.TapAt(*bare);
    StepFrames(world, 2);
    EXPECT_EQ(Showing(), 0) << "the fade took the tap";
}

}  // namespace
}  // namespace yuki
