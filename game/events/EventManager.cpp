/*
 * Keeps the event flags and decides whether an event may run. StartEvent looks up the record and
 * DoEvet lets it through to _Behave only while its flag is down. Changing a tracked flag saves the
 * whole list at once. CheckSceneEvent starts the events tied to arriving at a view and notes the
 * reception that _CanCall later reads.
 */
#include "game/events/EventManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/events/EventSaves.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/ui/Dialogue.h"
#include "game/world/CameraController.h"

namespace yuki {

namespace {
// The scenes with phone reception see further across the valley.
constexpr float kFarClipWithReception = 120.0f;
constexpr float kFarClip = 90.0f;

bool HasReception(int scene) { return scene == 2 || scene == 3; }
}  // namespace

void EventManager::Awake() {
    eventFlagList.assign(eventDataBase.eventList.size(), false);
    gameOverFlag = false;
    nowEndingFlag = false;
}

void EventManager::SetEventFlagList(const BoolList& _data) {
    std::size_t records = eventDataBase.eventList.size();
    // Works on a copy, so the caller's list stays as it was. With 24 records, a list of 20 gains
    // four false entries and one of 26 loses its last two.
    BoolList adopted = _data;
    if (adopted.size() < records) {
        Log::Info("add eventflagListElement");
        adopted.resize(records, false);
    } else if (adopted.size() > records) {
        Log::Info("remove eventflagListElement");
        adopted.resize(records);
    }
    eventFlagList = std::move(adopted);
}

void EventManager::ChangeEventFlag(EventName _eventName, bool _flag) {
    if (const Event* record = _FindRecord(_eventName)) ChangeEventFlagById(record->eventID, _flag);
}

void EventManager::ChangeEventFlagById(std::int32_t _eventId, bool _flag) {
    if (!_Tracked(_eventId)) return;
    eventFlagList[static_cast<std::size_t>(_eventId)] = _flag;
    _SaveFlags();
}

bool EventManager::GetEventFlagState(EventName _eventName) const {
    const Event* record = _FindRecord(_eventName);
    return record && _FlagAt(record->eventID);
}

void EventManager::StartEvent(EventName eventName, std::int32_t _subType) {
    // Stored before DoEvet, because behaviours such as _CreateSnowShoe and _BadEnd6 read it while
    // they run.
    _subTypeCache = _subType;
    if (const Event* record = _FindRecord(eventName)) DoEvet(*record);
}

void EventManager::DoEvet(const Event& _event) {
    _content.clear();
    if (!_Tracked(_event.eventID) || _FlagAt(_event.eventID)) return;
    // The flag goes up before the behaviour runs, so starting the same event again from within it
    // is refused. A dontSave record reaches _Behave with its flag still down.
    if (!_event.dontSave) ChangeEventFlagById(_event.eventID, true);
    _Behave(_event);
}

void EventManager::CheckSceneEvent(const IntList& _sceneState) {
    CameraController* camera = CameraController::instance();
    // Leaving here also keeps the previous reception and far clip. A missing camera does not stop
    // the events.
    if (gameOverFlag || (camera && !camera->GetButtonEanbleState()) || _sceneState.size() < 2) return;
    int scene = _sceneState[0];
    int direction = _sceneState[1];
    if (scene == 0 && direction == 0)
        StartEvent(EventName::OPEvent, 0);
    else if (scene == 1 && direction == 2 && !_WearsSnowShoes())
        StartEvent(EventName::HasSnowShoe, 0);
    // Arriving with [1, 2] gives no reception and a far clip of 90; scene 2 gives reception and
    // 120.
    _canCallFlag = HasReception(scene);
    if (camera) camera->SetCameraFarClip(_canCallFlag ? kFarClipWithReception : kFarClip);
}

// The deep snow asks for a way not to sink; one who already walks on snowshoes is not told.
bool EventManager::_WearsSnowShoes() {
    RequiredItemBox* checklist = RequiredItemBox::instance();
    return checklist && checklist->IsHaving(ItemName::SnowShoe);
}

void EventManager::CheckHaveTorch() {
    RequiredItemBox* checklist = RequiredItemBox::instance();
    if (torchLight) torchLight->SetActive(checklist && checklist->IsHaving(ItemName::FireTorch));
}

void EventManager::CloseDialogue() {
    if (Dialogue* dialogue = Dialogue::instance()) dialogue->EndDialogue();
}

const Event* EventManager::_FindRecord(EventName name) const {
    // If two records share a name, the first one wins.
    for (const Event& record : eventDataBase.eventList)
        if (record.eventName == name) return &record;
    return nullptr;
}

bool EventManager::_Tracked(std::int32_t id) const {
    return id >= 0 && static_cast<std::size_t>(id) < eventFlagList.size();
}

bool EventManager::_FlagAt(std::int32_t id) const {
    return _Tracked(id) && eventFlagList[static_cast<std::size_t>(id)];
}

void EventManager::_SaveFlags() const { EventSaves::SaveEventFlagList(eventFlagList); }

}  // namespace yuki
