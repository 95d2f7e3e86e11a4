/*
 * Assembles a game scene piece by piece in a test's own world and then drives it. Each builder
 * keeps a pointer to its part, and later builders and queries follow those pointers unchecked, so
 * the canvas comes before the parts placed on it and a query needs its part built first. Items and
 * events are generated from their enums, so a test edits only the records it cares about. The
 * helpers that give items finish by ending the dialogue and stepping the world, so the test goes
 * on from a closed dialogue.
 */
#include "tests/support/SessionParts.h"

#include "engine/core/GameObject.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/events/EventManager.h"
#include "game/events/EventsBuilder.h"
#include "game/foundation/SaveDataManager.h"
#include "game/inventory/InventoryBuilder.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/inventory/Slot.h"
#include "game/ui/Dialogue.h"
#include "game/world/CameraController.h"
#include "game/world/FieldItem.h"
#include "game/world/FieldItemManager.h"
#include "game/world/ScreenManager.h"
#include "game/world/TimeController.h"
#include "tests/support/Canvases.h"

namespace yuki::test {

// The loop stops one short of EnumCount, so the last enumerator gets no record. The edit runs
// after the defaults are set and before the record is copied into the list, so it may overwrite
// any field, the id included.
EventDataBase EveryEvent(const std::function<void(Event&)>& edit) {
    EventDataBase records;
    for (int i = 0; i < EnumCount<EventName>() - 1; ++i) {
        Event record;
        record.eventName = static_cast<EventName>(i);
        record.eventID = i;
        record.sentences = {std::string(EnumText(record.eventName))};
        if (edit) edit(record);
        records.eventList.push_back(record);
    }
    return records;
}

void SessionParts::BuildSave() {
    save = &GameObject::Create("SaveDataManager").AddComponent<SaveDataManager>();
    save->store = &store;
}

// Without a group mainUI becomes null, and BuildScreen dereferences it, so a fixture that wants
// the screen manager passes true here.
void SessionParts::BuildCanvas(bool withGroup, const char* name) {
    canvas = &ScreenCanvas(name);
    mainUI = withGroup ? &canvas->AddComponent<CanvasGroup>() : nullptr;
}

void SessionParts::BuildItemBar(int slots, const std::function<void(Item&)>& edit) {
    ItemDataBase items;
    // As in EveryEvent, the last enumerator gets no record.
    for (int i = 0; i < EnumCount<ItemName>() - 1; ++i) {
        Item item;
        item.itemName = static_cast<ItemName>(i);
        item.itemNameForDisplay = std::string(EnumText(item.itemName));
        if (edit) edit(item);
        items.itemList.push_back(item);
    }
    BuildItemGenerator(items);
    box = &BuildItemBox(*canvas, slots);
}

void SessionParts::BuildChecklist(const std::vector<ItemName>& needs, const std::vector<std::string>& hidden,
                                  const std::vector<std::string>& shown) {
    std::vector<RequiredItemRow> rows;
    // The rows share the same hidden and shown lists; only the need and its caption differ.
    for (ItemName need : needs) rows.push_back({need, std::string(EnumText(need)), hidden, shown});
    checklist = &BuildRequiredItemBox(*canvas, rows);
}

// The qualifier is needed: inside the class the plain name finds this member, which takes no
// argument.
void SessionParts::BuildDialogue() { dialogue = &yuki::BuildDialogue(*canvas); }

void SessionParts::BuildScreen() { screen = &BuildScreenManager(*mainUI); }

void SessionParts::BuildClock() {
    clock = &BuildTimeController(*canvas, GameObject::Create("Sun").transform());
}

// Unlike the edit callbacks, `shown` is called without a test for an empty function, so it must be
// set whenever there are names.
void SessionParts::BuildField(const std::vector<ItemName>& names,
                              const std::function<bool(ItemName)>& shown) {
    GameObject& root = GameObject::Create("Field");
    // The root stays inactive until each item has its name, its own active state and its place in
    // the list, so none of them becomes active half filled.
    root.SetActive(false);
    fieldItems = &root.AddComponent<FieldItemManager>();
    for (ItemName name : names) {
        GameObject& object = GameObject::Create(std::string(EnumText(name)), &root);
        auto& item = object.AddComponent<FieldItem>();
        item.itemName = name;
        object.SetActive(shown(name));
        fieldItems->fieldItems.push_back(&item);
    }
    root.SetActive(true);
}

void SessionParts::BuildCamera(const CameraRig& rig) {
    GameObject& views = GameObject::Create("Views");
    std::vector<PositionList> scenes(10);
    for (std::size_t s = 0; s < scenes.size(); ++s) {
        const int scene = static_cast<int>(s);
        for (int d = 0; d < 4; ++d) {
            // Named scene/direction, so 3/2 is scene 3, direction 2.
            Transform& view =
                GameObject::Create(std::to_string(s) + "/" + std::to_string(d), &views).transform();
            if (rig.view) view.SetPosition(rig.view(scene, d));
            scenes[s].List.push_back(&view);
        }
        // A scene whose zoom answers nullopt keeps an empty ZoomList, as does every scene of a rig
        // with no zoom function.
        if (std::optional<Vec3> at = rig.zoom ? rig.zoom(scene) : std::nullopt) {
            Transform& zoom = GameObject::Create(std::to_string(s) + "/zoom", &views).transform();
            zoom.SetPosition(*at);
            scenes[s].ZoomList.push_back(&zoom);
        }
    }
    GameObject& object = GameObject::Create("Camera");
    object.SetActive(false);
    eye = &object.AddComponent<Camera>();
    camera = &object.AddComponent<CameraController>();
    // The positions go in while the object is inactive, so the controller has them before it is
    // activated and asked for scene 0.
    camera->_cameraPositionsList = scenes;
    object.SetActive(true);
    camera->SetSceneState(0, 0);
}

void SessionParts::BuildEvents(EventDataBase records) {
    events = &BuildEventManager(std::move(records), *canvas);
}

// Needs BuildDialogue as well as BuildItemBar, since CloseDialogue uses the dialogue even when
// `items` is empty.
void SessionParts::Give(const std::vector<ItemName>& items) {
    for (ItemName item : items) box->SetItem(item);
    CloseDialogue();
}

void SessionParts::Hold(const std::vector<ItemName>& items, ItemName selected) {
    for (ItemName item : items) box->SetItem(item);
    // Cleared first, so NONE or an item that no slot holds ends with nothing selected. If several
    // slots hold the item, the last of them is selected.
    box->SetCurrentSelectedSlot(nullptr);
    for (Slot* slot : box->slots)
        if (!slot->IsEmpty() && slot->GetItem()->itemName == selected) box->SetCurrentSelectedSlot(slot);
    CloseDialogue();
}

// The ten frames step the whole world, so a clock or any other part already built moves on too.
void SessionParts::CloseDialogue() {
    dialogue->EndDialogue();
    Frames(10);
}

SessionParts::Lines SessionParts::DialogueLines() const {
    if (!dialogue->dialogueBox->activeSelf()) return {};
    // This is the text as it stands, which may be only the beginning of a line still being typed.
    Lines lines{dialogue->dialogueText->text};
    // Pops from a copy, so asking leaves the dialogue's own queue untouched.
    for (auto queue = dialogue->sentences; !queue.empty(); queue.pop()) lines.push_back(queue.front());
    return lines;
}

SessionParts::Lines SessionParts::Said(int frames) {
    Frames(frames);
    return DialogueLines();
}

bool SessionParts::Typing(const std::string& line, std::size_t after) const {
    const std::string& typed = dialogue->dialogueText->text;
    // The typed text must be a beginning of the line: for Snow, both Sno and the whole word pass.
    // Empty text would match every line, hence its own test.
    return dialogue->dialogueBox->activeSelf() && !typed.empty() && line.rfind(typed, 0) == 0 &&
           dialogue->sentences.size() == after;
}

bool SessionParts::Flag(EventName name) const { return events->GetEventFlagState(name); }

bool SessionParts::Present(ItemName name) const { return fieldItems->IsActive(name); }

}  // namespace yuki::test
