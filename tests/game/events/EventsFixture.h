#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/events/EventManager.h"
#include "game/events/EventsBuilder.h"
#include "game/foundation/SaveDataManager.h"
#include "game/foundation/SaveKeys.h"
#include "game/inventory/InventoryBuilder.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/inventory/Slot.h"
#include "game/session/SessionSaves.h"
#include "game/ui/Dialogue.h"
#include "game/world/CameraController.h"
#include "game/world/FieldItem.h"
#include "game/world/FieldItemManager.h"
#include "game/world/SoundManager.h"

namespace yuki::test {

constexpr double kFrame = 1.0 / 30.0;

// The one-shot clips that reached the speakers.
class ClipRecorder : public AudioOutput {
  public:
    std::vector<std::string> clips;
    void PlayOneShot(const AudioSource&, const std::string& clip, float) override { clips.push_back(clip); }
    void StopOneShots(const AudioSource&) override {}
    void StartLoop(const AudioSource&, const std::string&, float) override {}
    void SetLoopVolume(const AudioSource&, float) override {}
    void SetLoopPaused(const AudioSource&, bool) override {}
    void StopLoop(const AudioSource&) override {}
    bool Played(const std::string& clip) const {
        return std::find(clips.begin(), clips.end(), clip) != clips.end();
    }
};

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
    EventDataBase records;
    for (int i = 0; i < EnumCount<EventName>() - 1; ++i) {
        Event record;
        record.eventName = static_cast<EventName>(i);
        record.eventID = i;
        record.sentences = {std::string(EnumText(record.eventName)) + "の話"};
        record.dontSave = Repeats(record.eventName);
        record.hasBranchEvent =
            record.eventName == EventName::GetWorm || record.eventName == EventName::PutSnowShoeOn;
        record.yesOptionString = "はい";
        record.noOptionString = "いいえ";
        records.eventList.push_back(record);
    }
    return records;
}

// A game scene with the managers the events talk to: catalogue, a bar of
// four slots, checklist, dialogue, sound, the fire stages and the fallen tree
// in the field, a camera over ten scenes of four views, and the save store.
class EventsFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Log::Clear();
        AudioSource::SetOutput(&sound);
        _BuildSave();
        GameObject& canvasObject = GameObject::Create("Canvas");
        canvasObject.AddComponent<Canvas>();
        canvasObject.AddComponent<RectTransform>().Stretch();
        canvas = &canvasObject;
        _BuildInventory();
        dialogue = &BuildDialogue(*canvas);
        BuildSoundManager();
        _BuildField();
        _BuildCamera();
        events = &BuildEventManager(FixtureEvents(), *canvas);
        Frames(1);
        Log::Clear();
    }
    void TearDown() override { AudioSource::SetOutput(nullptr); }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // Fills the first free slots and selects the slot of `selected` (NONE: no selection).
    void Hold(std::vector<ItemName> items, ItemName selected = ItemName::NONE) {
        for (ItemName item : items) box->SetItem(item);
        box->SetCurrentSelectedSlot(nullptr);
        for (Slot* slot : box->slots)
            if (!slot->IsEmpty() && slot->GetItem()->itemName == selected) box->SetCurrentSelectedSlot(slot);
        CloseDialogue();
    }
    // The lines of the open dialogue, once typed out; none when it is closed.
    std::vector<std::string> Said() {
        Frames(90);
        if (!dialogue->dialogueBox->activeSelf()) return {};
        std::vector<std::string> lines{dialogue->dialogueText->text};
        for (auto queue = dialogue->sentences; !queue.empty(); queue.pop()) lines.push_back(queue.front());
        return lines;
    }
    void CloseDialogue() {
        dialogue->EndDialogue();
        Frames(10);
    }
    void Start(EventName name, int subType = 0) { events->StartEvent(name, subType); }
    bool Flag(EventName name) const { return events->GetEventFlagState(name); }
    bool Present(ItemName name) const { return fieldItems->IsActive(name); }
    void Place(ItemName name, bool shown) { fieldItems->ChangeActiveStateWithOutSave(name, shown); }
    std::vector<ItemName> Owned() const {
        std::vector<ItemName> owned;
        for (ItemName item : box->GetOwnedItems())
            if (item != ItemName::NONE) owned.push_back(item);
        return owned;
    }
    std::optional<BoolList> SavedFlags() const { return store.LoadBoolList(SaveKeys::EventFlagList); }
    static std::string Own(EventName name) { return std::string(EnumText(name)) + "の話"; }

    World world;
    MemorySaveStore store;
    ClipRecorder sound;
    GameObject* canvas = nullptr;
    SaveDataManager* save = nullptr;
    ItemBox* box = nullptr;
    RequiredItemBox* checklist = nullptr;
    Dialogue* dialogue = nullptr;
    FieldItemManager* fieldItems = nullptr;
    CameraController* camera = nullptr;
    Camera* eye = nullptr;
    EventManager* events = nullptr;

  private:
    void _BuildSave() {
        save = &GameObject::Create("SaveDataManager").AddComponent<SaveDataManager>();
        save->store = &store;
        LinkSaveSeams(*save);
    }
    void _BuildInventory() {
        ItemDataBase items;
        for (int i = 0; i < EnumCount<ItemName>() - 1; ++i) {
            Item item;
            item.itemName = static_cast<ItemName>(i);
            item.itemNameForDisplay = std::string(EnumText(item.itemName));
            items.itemList.push_back(item);
        }
        BuildItemGenerator(items);
        box = &BuildItemBox(*canvas, 4);
        std::vector<RequiredItemRow> rows;
        for (ItemName need : {ItemName::SnowShoe, ItemName::Water, ItemName::BonFire, ItemName::FireTorch,
                              ItemName::CallForHelp, ItemName::OthersHelp})
            rows.push_back({need, std::string(EnumText(need)), {}, {}});
        checklist = &BuildRequiredItemBox(*canvas, rows);
    }
    void _BuildField() {
        GameObject& root = GameObject::Create("Field");
        root.SetActive(false);
        fieldItems = &root.AddComponent<FieldItemManager>();
        for (ItemName name :
             {ItemName::Obstacle_tree, ItemName::FireBase_Set, ItemName::FireWood_Set, ItemName::Fire_Set}) {
            GameObject& object = GameObject::Create(std::string(EnumText(name)), &root);
            auto& item = object.AddComponent<FieldItem>();
            item.itemName = name;
            object.SetActive(name == ItemName::Obstacle_tree);
            fieldItems->fieldItems.push_back(&item);
        }
        root.SetActive(true);
    }
    void _BuildCamera() {
        GameObject& views = GameObject::Create("Views");
        std::vector<PositionList> scenes(10);
        for (std::size_t s = 0; s < scenes.size(); ++s)
            for (int d = 0; d < 4; ++d)
                scenes[s].List.push_back(
                    &GameObject::Create(std::to_string(s) + "/" + std::to_string(d), &views).transform());
        GameObject& object = GameObject::Create("Camera");
        object.SetActive(false);
        eye = &object.AddComponent<Camera>();
        camera = &object.AddComponent<CameraController>();
        camera->_cameraPositionsList = scenes;
        object.SetActive(true);
        camera->SetSceneState(0, 0);
    }
};

}  // namespace yuki::test
