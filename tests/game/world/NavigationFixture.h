#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ObjectPath.h"
#include "engine/ui/RectTransform.h"
#include "game/events/EventManager.h"
#include "game/events/EventsBuilder.h"
#include "game/foundation/SaveDataManager.h"
#include "game/inventory/InventoryBuilder.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/session/WorldBuilder.h"
#include "game/ui/BottomUIButton.h"
#include "game/world/CameraController.h"
#include "game/world/ColliderManager.h"
#include "game/world/FieldItemManager.h"
#include "game/world/SoundManager.h"
#include "game/world/TimeController.h"
#include "tests/support/SessionParts.h"

namespace yuki::test {

// Frames of a 1.2 s tween or cooldown.
inline const int kTweenFrames = FramesIn(1.2);

inline std::string FixtureWorldPath() { return std::string(YUKI_WORLD_FIXTURES) + "/world.json"; }

// The fixture world with the camera, the tap-target managers, the bottom
// buttons, the clock, the checklist and the save data over an in-memory
// store, set up as start-up leaves them at scene 0, direction 0.
class NavigationFixture : public ::testing::Test, protected SessionParts {
  protected:
    void SetUp() override {
        Time::Reset();
        Random::Seed(5);
        Log::Clear();
        objects = BuildWorld(LoadWorldContent(FixtureWorldPath()));
        camera = &yuki::BuildCamera(objects);
        GameObject& managers = GameObject::Create("Managers");
        colliders = &BuildColliderManager(managers, objects);
        items = &BuildFieldItemManager(managers, objects);
        BuildCanvas(false, "MainUI");
        buttons = &BuildBottomUIButton(*canvas);
        checklist = &BuildRequiredItemBox(*canvas, {{ItemName::SnowShoe, "かんじき", {}, {}}});
        BuildClock();
        BuildSoundManager();
        BuildEvents({});
        BuildSave();
        clock->SetCurrentTime(40);
        camera->SetSceneState(0, 0);
        colliders->DisableAllColliders();
        colliders->AbledCollider(0);
        items->DisableAllColliders();
        items->AbleSceneCollider(0);
    }

    // The paths of the world's colliders that a tap could hit now.
    std::set<std::string> LiveTargets() const {
        std::set<std::string> live;
        for (Collider* c : Physics::LiveColliders(world)) live.insert(ObjectPath(c->gameObject()));
        return live;
    }

    GameObject& Find(const std::string& path) const { return *world.Find(path); }
    IntList SavedSceneState() const { return store.LoadIntList("SceneState").value_or(IntList{}); }

    WorldObjects objects;
    ColliderManager* colliders = nullptr;
    FieldItemManager* items = nullptr;
    BottomUIButton* buttons = nullptr;
};

}  // namespace yuki::test
