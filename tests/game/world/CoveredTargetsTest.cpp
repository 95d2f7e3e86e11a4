// Field objects with no item record (the obstacle tree, the ice, the terrain) answer a tap by doing
// nothing; standing in front of an event or an item they would swallow the taps meant for it. From every
// view and zoom point of the shipped world, none may hide a target where the target itself shows.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TapHandler.h"
#include "engine/render/Geometry.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/ui/ObjectPath.h"
#include "game/foundation/GameContent.h"
#include "game/foundation/GameScene.h"
#include "game/inventory/FieldItem.h"
#include "game/inventory/ItemGenerator.h"
#include "game/world/CameraController.h"
#include "game/world/FieldItemManager.h"
#include "tests/game/ShippedGameScene.h"

namespace yuki {
namespace {

constexpr Vec2 kWindow{1080, 1920};
constexpr int kSamples = 9;

const GameContent& Shipped() {
    static const GameContent content = LoadGameContent(YUKI_CONTENT_DIR);
    return content;
}

class CoveredTargets : public ::testing::Test {
  protected:
    CoveredTargets() {
        Time::Reset();
        Log::SetEcho(false);
        RegisterGameScene(world, store, Shipped());
        world.LoadSceneNow("GameScene");
        for (int i = 0; i < 45; ++i) world.Step(1.0 / 30);
    }
    // The live colliders whose tap reaches nothing: no handler at all, or only a field object that has no
    // item record (one that also carries an event, such as the drift to dig the snow cave into, answers
    // with its event).
    void FindMute() {
        mute.clear();
        for (Collider* c : Physics::LiveColliders(world)) {
            bool nothing = true;
            for (TapHandler* handler : TapRouter::HandlersFor(c->gameObject())) {
                auto* item = dynamic_cast<FieldItem*>(handler);
                nothing = nothing && item && !ItemGenerator::instance()->SpawnItem(item->itemName);
            }
            if (nothing) mute.insert(c);
        }
    }
    ~CoveredTargets() override { Log::SetEcho(true); }

    std::optional<RaycastHit> Cast(Vec2 at, bool withMute) {
        auto camera = test::MainRenderCamera();
        if (!camera) return std::nullopt;
        const Ray ray = ScreenPointToRay(*camera, at, kWindow);
        std::vector<Collider*> muted;
        if (!withMute)
            for (Collider* c : mute)
                if (c->enabled()) {
                    c->SetEnabled(false);
                    muted.push_back(c);
                }
        auto hit = Physics::Raycast(world, ray);
        for (Collider* c : muted) c->SetEnabled(true);
        return hit;
    }
    // Where on screen `target` shows with the muted objects out of the way, and of those places how many
    // a muted object takes when it is there.
    std::pair<int, int> ShownAndCovered(const Collider& target) {
        auto camera = test::MainRenderCamera();
        const Aabb b = target.worldBounds();
        float left = kWindow.x, top = kWindow.y, right = 0, bottom = 0;
        for (int corner = 0; corner < 8; ++corner) {
            Vec3 p{corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                   corner & 4 ? b.max.z : b.min.z};
            Vec4 clip = camera->ViewProjection(kWindow.x / kWindow.y) * Vec4{p.x, p.y, p.z, 1};
            if (clip.w <= 0) continue;
            Vec2 s{(clip.x / clip.w + 1) * 0.5f * kWindow.x, (1 - clip.y / clip.w) * 0.5f * kWindow.y};
            left = std::min(left, s.x), top = std::min(top, s.y);
            right = std::max(right, s.x), bottom = std::max(bottom, s.y);
        }
        left = std::max(left, 0.0f), top = std::max(top, 0.0f);
        right = std::min(right, kWindow.x), bottom = std::min(bottom, kWindow.y);
        int shown = 0, covered = 0;
        if (right <= left || bottom <= top) return {0, 0};
        for (int iy = 0; iy < kSamples; ++iy)
            for (int ix = 0; ix < kSamples; ++ix) {
                Vec2 at{left + (right - left) * (ix + 0.5f) / kSamples,
                        top + (bottom - top) * (iy + 0.5f) / kSamples};
                auto clear = Cast(at, false);
                if (!clear || clear->collider != &target) continue;
                ++shown;
                auto hit = Cast(at, true);
                if (hit && mute.count(hit->collider)) {
                    ++covered;
                    coveredBy.insert(ObjectPath(hit->collider->gameObject()));
                }
            }
        return {shown, covered};
    }

    World world;
    MemorySaveStore store;
    std::set<Collider*> mute;
    std::set<std::string> coveredBy;
};

TEST_F(CoveredTargets, NoObjectWithoutAnItemRecordHidesAnEventOrAnItemFromAnyView) {
    CameraController& camera = *CameraController::instance();
    for (int scene = 0; scene < camera.SceneCount(); ++scene) {
        const PositionList& points = camera._cameraPositionsList[static_cast<std::size_t>(scene)];
        for (std::size_t view = 0; view < points.List.size() + points.ZoomList.size(); ++view) {
            camera.ZoomCameraOffImmediately();
            camera.ChangeCurrentSceneImmediately(scene);
            if (view < points.List.size()) {
                camera.SetSceneState(scene, static_cast<int>(view));
            } else {
                camera.SetSceneState(scene, 0);
                camera.ZoomCameraOnImmediately(static_cast<int>(view - points.List.size()));
            }
            world.Step(1.0 / 30);
            FindMute();
            for (Collider* collider : Physics::LiveColliders(world)) {
                if (mute.count(collider) || TapRouter::HandlersFor(collider->gameObject()).empty()) continue;
                const std::string path = ObjectPath(collider->gameObject());
                if (path.find("/event/") == std::string::npos && path.find("/items/") == std::string::npos)
                    continue;
                coveredBy.clear();
                auto [shown, covered] = ShownAndCovered(*collider);
                if (shown == 0) continue;
                std::string by;
                for (const std::string& name : coveredBy) by += " " + name;
                EXPECT_EQ(covered, 0) << path << " from scene " << scene << " view " << view << ": "
                                      << covered << " of the " << shown << " places where it shows, by" << by;
            }
        }
    }
}

// The sweep above sees it when a field object with no record stands in front of an item.
TEST_F(CoveredTargets, AnObjectWithoutARecordInFrontOfAnItemIsSeenToCoverIt) {
    CameraController& camera = *CameraController::instance();
    camera.SetSceneState(0, 3);
    world.Step(1.0 / 30);
    Collider* knife = nullptr;
    for (Collider* c : Physics::LiveColliders(world))
        if (ObjectPath(c->gameObject()) == "world/0/items/Knife") knife = c;
    ASSERT_NE(knife, nullptr);
    FindMute();
    ASSERT_GT(ShownAndCovered(*knife).first, 0);
    EXPECT_EQ(ShownAndCovered(*knife).second, 0);

    GameObject& log = GameObject::Create("Log");
    log.AddComponent<FieldItem>().itemName = ItemName::Obstacle_tree;
    const Vec3 eye = camera.transform().position();
    log.transform().SetPosition(eye + (knife->worldBounds().Center() - eye) * 0.5f);
    log.AddComponent<BoxCollider>().size = {4, 4, 4};
    world.Step(1.0 / 30);
    FindMute();
    auto [shown, covered] = ShownAndCovered(*knife);
    EXPECT_GT(shown, 0);
    EXPECT_EQ(covered, shown);
}

}  // namespace
}  // namespace yuki
