#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/events/EventManager.h"
#include "game/events/EventsBuilder.h"
#include "game/foundation/SaveDataManager.h"
#include "game/foundation/SaveKeys.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/inventory/Slot.h"
#include "game/ui/Dialogue.h"
#include "game/world/CameraController.h"
#include "game/world/FieldItem.h"
#include "game/world/FieldItemManager.h"
#include "game/world/SoundManager.h"
#include "tests/support/SessionParts.h"

namespace yuki::test {

// The events whose records let them run again until they succeed.
inline bool Repeats(EventName name) {
    switch (name) {
        case EventName::IsDropRock:
        case EventName::GetWorm:
        case EventName::CreateSnowShoe:
        case EventName::CreateFishingRod:
        case EventName::GetBottle:
        case EventName::FetchWater:
        case EventName::Fishing:
        case EventName::DigItem0:
        case EventName::DigItem1:
        case EventName::DigItem2:
        case EventName::TapSignalItem:
        case EventName::CheckFire:
        case EventName::CanBivouac:
        case EventName::CheckTimeForSunMove:
        case EventName::Check_goto_upperpos:
        case EventName::Check_goto_bottompos:
        case EventName::Check_goto_bigtreepos:
        case EventName::Check_goto_riverside2:
        case EventName::Check_goto_DarkCave:
        case EventName::Quiz0:
        case EventName::Quiz1:
        case EventName::Quiz2:
        case EventName::Quiz3:
        case EventName::Quiz4:
        case EventName::Quiz5:
        case EventName::Quiz6:
            return true;
        default:
            return false;
    }
}

// The 48 event records in order; each says its own name, and the ones with a
// question wait for Yes.
inline EventDataBase FixtureEvents() {
    return EveryEvent([](Event& record) {
        record.sentences = {std::string(EnumText(record.eventName)) + "の話"};
        record.dontSave = Repeats(record.eventName);
        record.hasBranchEvent =
            record.eventName == EventName::GetWorm || record.eventName == EventName::PutSnowShoeOn;
        record.yesOptionString = "はい";
        record.noOptionString = "いいえ";
    });
}

// What a record of FixtureEvents says.
inline std::string Own(EventName name) { return std::string(EnumText(name)) + "の話"; }

// A game scene with the managers the events talk to: catalogue, a bar of
// four slots, checklist, dialogue, sound, the fire stages and the fallen tree
// in the field, a camera over ten scenes of four views, and the save store.
class EventsFixture : public ::testing::Test, protected SessionParts {
  protected:
    void SetUp() override {
        Time::Reset();
        Log::Clear();
        BuildSave();
        BuildCanvas(false);
        BuildItemBar(4);
        BuildChecklist({ItemName::SnowShoe, ItemName::Water, ItemName::BonFire, ItemName::FireTorch,
                        ItemName::CallForHelp, ItemName::OthersHelp});
        BuildDialogue();
        BuildSoundManager();
        BuildField(
            {ItemName::Obstacle_tree, ItemName::FireBase_Set, ItemName::FireWood_Set, ItemName::Fire_Set},
            [](ItemName name) { return name == ItemName::Obstacle_tree; });
        BuildCamera();
        BuildEvents(FixtureEvents());
        Frames(1);
        Log::Clear();
    }

    void Start(EventName name, int subType = 0) { events->StartEvent(name, subType); }
    void Place(ItemName name, bool shown) { fieldItems->ChangeActiveStateWithOutSave(name, shown); }
    std::vector<ItemName> Owned() const {
        std::vector<ItemName> owned;
        for (ItemName item : box->GetOwnedItems())
            if (item != ItemName::NONE) owned.push_back(item);
        return owned;
    }
    std::optional<BoolList> SavedFlags() const { return store.LoadBoolList(SaveKeys::EventFlagList); }
};

}  // namespace yuki::test
