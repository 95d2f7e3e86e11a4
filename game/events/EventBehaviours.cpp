/*
 * Carries out what an event does. _Behave sends a record, by its name, to a plain dialogue or
 * through the path, item, puzzle and ending groups, where the first group that knows the name
 * stops the search. The behaviours look at the bar, the checklist, the field objects and the flags
 * of other events, then speak, move the camera, trade items or open a quiz. DoEvet has already set
 * the flag of a record not marked dontSave; for the rest the flag is left to the behaviour. Steps
 * that depend on a dialogue are handed to it as callbacks.
 */
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/events/EventManager.h"
#include "game/foundation/Texts.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/inventory/Slot.h"
#include "game/ui/Dialogue.h"
#include "game/world/CameraController.h"
#include "game/world/FieldItemManager.h"
#include "game/world/SoundManager.h"
#include "game/world/TimeController.h"

// What each event does once the common opening has let it through.
namespace yuki {

namespace {

// The sun stands where its shadows can be read only in these minutes of the day.
constexpr float kSunWatchFrom = 180.0f;
// Both ends count: 180 and 320 are inside the window, 179 and 321 outside.
constexpr float kSunWatchTo = 320.0f;

// Asks about the currently selected slot, while Has asks the bar as a whole. The emptiness test
// must come before GetItem, whose result is dereferenced. A missing bar counts as nothing
// selected.
bool Selected(ItemName name) {
    ItemBox* box = ItemBox::instance();
    Slot* slot = box ? box->GetCurrentSelectedSlot() : nullptr;
    return slot && !slot->IsEmpty() && slot->GetItem()->itemName == name;
}

bool Has(ItemName name) {
    ItemBox* box = ItemBox::instance();
    return box && box->IsHaving(name);
}

// The checklist is kept apart from the bar, so progress can outlive the item: _FetchWater ticks
// Water here and takes the Bottle away.
bool Ticked(ItemName name) {
    RequiredItemBox* checklist = RequiredItemBox::instance();
    return checklist && checklist->IsHaving(name);
}

bool Present(ItemName name) {
    FieldItemManager* items = FieldItemManager::instance();
    return items && items->IsActive(name);
}

// False when the bar refuses the item or does not exist. GetBottle and _GetWorm raise their flag
// only on true.
bool Give(ItemName name) {
    ItemBox* box = ItemBox::instance();
    return box && box->SetItem(name);
}

// _CheckFire moves on a stage only when this returns true.
bool Use(ItemName name) {
    ItemBox* box = ItemBox::instance();
    return box && box->UseItem(name);
}

void Remove(ItemName name) {
    if (ItemBox* box = ItemBox::instance()) box->RemoveItemInSlots(name);
}

void Tick(ItemName name) {
    if (RequiredItemBox* checklist = RequiredItemBox::instance()) checklist->SetItem(name);
}

void ShowInField(ItemName name) {
    if (FieldItemManager* items = FieldItemManager::instance()) items->ChangeActiveState(name, true);
}

void Play(OneShotAudioName clip) {
    if (SoundManager* sound = SoundManager::instance()) sound->PlayOnShotAudio(clip);
}

void GoToScene(int scene) {
    if (CameraController* camera = CameraController::instance()) camera->ChangeCurrentScene(scene);
}

void Zoom(int zoom) {
    if (CameraController* camera = CameraController::instance()) camera->ZoomCameraOn(zoom);
}

}  // namespace

// The record goes to the dialogue together with the follow-up step, which is empty by default.
// Without a dialogue the step is dropped, so work that must happen regardless belongs outside it,
// as the flag in _CheckOthersHint does.
void EventManager::_OwnDialogue(const Event& record, std::function<void()> yes) {
    if (Dialogue* dialogue = Dialogue::instance())
        dialogue->StartDialogueEvent(record, std::move(yes), nullptr);
}

void EventManager::_Say(const std::vector<std::string>& lines) {
    // Lines pile up until DoEvet clears them, and the whole pile is passed on: a call with two
    // lines followed by one with a single line shows three the second time.
    _content.insert(_content.end(), lines.begin(), lines.end());
    if (Dialogue* dialogue = Dialogue::instance()) dialogue->StartDialogue(_content, nullptr);
}

void EventManager::_Behave(const Event& record) {
    switch (record.eventName) {
        case EventName::OPEvent:
            if (Dialogue* dialogue = Dialogue::instance())
                dialogue->StartDialogue(record.sentences, [this] { ShowExplainDialogue(); });
            return;
        case EventName::HasSnowShoe:
        case EventName::CantGo:
            _OwnDialogue(record);
            return;
        case EventName::IsCatchSignal:
            // Silent once _TapSignalItem has ticked CallForHelp.
            if (!Ticked(ItemName::CallForHelp)) _OwnDialogue(record);
            return;
        default:
            break;
    }
    // The order of the groups matters little, as each knows its own names, but the endings come
    // last and their answer is not used: a name that no group knows does nothing.
    if (_BehaveOnPaths(record) || _BehaveOnItems(record) || _BehaveOnPuzzles(record)) return;
    _BehaveOnEndings(record);
}

bool EventManager::_BehaveOnPaths(const Event& record) {
    switch (record.eventName) {
        case EventName::Check_goto_upperpos:
            _CheckGotoUpperpos(record);
            return true;
        case EventName::Check_goto_bottompos:
            // Owning the rope is enough here; it need not be selected.
            if (Has(ItemName::Rope))
                GoToScene(4);
            else
                _OwnDialogue(record);
            return true;
        case EventName::Check_goto_bigtreepos:
            _CheckGotoBigtreepos(record);
            return true;
        case EventName::Check_goto_riverside2:
            _CheckGotoRiverside2(record);
            return true;
        case EventName::Check_goto_DarkCave:
            _CheckGotoDarkCave(record);
            return true;
        default:
            return false;
    }
}

bool EventManager::_BehaveOnItems(const Event& record) {
    switch (record.eventName) {
        case EventName::IsDropRock:
            if (!Selected(ItemName::CrowBar)) {
                _OwnDialogue(record);
                return true;
            }
            // Reached only with the crowbar selected. A dontSave record still has its flag down at
            // this point, so earlier tries without the crowbar have not closed the spot.
            DropRock();
            _SetOwnFlag(record);
            return true;
        case EventName::GetWorm:
            _GetWorm(record);
            return true;
        case EventName::PutSnowShoeOn:
            _PutSnowShoeOn(record);
            return true;
        case EventName::CreateSnowShoe:
            _CreateSnowShoe(record);
            return true;
        case EventName::CreateFishingRod:
            _CreateFishingRod();
            return true;
        case EventName::GetBottle:
            if (!Selected(ItemName::CrowBar)) {
                _OwnDialogue(record);
                return true;
            }
            // As with the worm: a full bar refuses the only bottle, so the spot stays open.
            if (Give(ItemName::Bottle)) _SetOwnFlag(record);
            return true;
        case EventName::FetchWater:
            _FetchWater();
            return true;
        case EventName::Fishing:
            _Fishing();
            return true;
        case EventName::DigItem0:
            // The three digs differ only in the sequence they pass; _Dig makes the shovel test for
            // them.
            _Dig(record, &EventManager::DigItem0);
            return true;
        case EventName::DigItem1:
            _Dig(record, &EventManager::DigItem1);
            return true;
        case EventName::DigItem2:
            _Dig(record, &EventManager::DigItem2);
            return true;
        case EventName::CheckFire:
            _CheckFire(record);
            return true;
        case EventName::TapSignalItem:
            _TapSignalItem(record);
            return true;
        default:
            return false;
    }
}

bool EventManager::_BehaveOnPuzzles(const Event& record) {
    switch (record.eventName) {
        case EventName::Quiz0:
            _OwnDialogue(record, [this] { Quiz0(); });
            return true;
        case EventName::CanBivouac:
            _CanBivouac(record);
            return true;
        case EventName::Quiz4:
            _Say(LinesOf("event.passwordIs"));
            ClosePanel();
            ShowSelectQuizPanel(4);
            return true;
        case EventName::Quiz5:
            // Depends on the sun watch: until the flag of CheckTimeForSunMove is up, this event
            // gives no dialogue at all.
            if (GetEventFlagState(EventName::CheckTimeForSunMove)) _OwnDialogue(record, [this] { Quiz5(); });
            return true;
        case EventName::Quiz6:
            _Quiz6(record);
            return true;
        case EventName::CheckTimeForSunMove:
            _CheckTimeForSunMove(record);
            return true;
        case EventName::CheckOthersHint1:
        case EventName::CheckOthersHint2:
        case EventName::CheckOthersHint3:
            _CheckOthersHint(record);
            return true;
        default:
            return false;
    }
}

bool EventManager::_BehaveOnEndings(const Event& record) {
    switch (record.eventName) {
        case EventName::BadEnd1:
            // These endings run from the dialogue's callback, unlike the survival chains below,
            // which start at once.
            _OwnDialogue(record, [this] { BadEnd1(); });
            return true;
        case EventName::BadEnd2:
            _OwnDialogue(record, [this] { BadEnd2(); });
            return true;
        case EventName::BadEnd3:
            _OwnDialogue(record, [this] { BadEnd3(); });
            return true;
        case EventName::GameOver:
            _OwnDialogue(record, [this] { GameOver(); });
            return true;
        case EventName::BadEnd6:
            _BadEnd6(record);
            return true;
        default:
            break;
    }
    // The survival endings share the snow, so this switch only picks the chain to start. An
    // unknown name returns false before the snow is touched.
    void (EventManager::*chain)() = nullptr;
    switch (record.eventName) {
        case EventName::SurviveEnd1:
            chain = &EventManager::SurvivedEnd1;
            break;
        case EventName::SurviveEnd2:
            chain = &EventManager::SurvivedEnd2;
            break;
        case EventName::SurviveEnd3:
            chain = &EventManager::SurvivedEnd3;
            break;
        case EventName::SurviveEnd4:
            chain = &EventManager::SurvivedEnd4;
            break;
        default:
            return false;
    }
    if (eventSnow) eventSnow->SetActive(true);
    (this->*chain)();
    return true;
}

// The flag is tested first, so once Quiz1 is marked the way stays open without the quiz or the
// axe. Before that, the ice axe in the bar brings up the quiz, and without it only the record's
// own dialogue is shown.
void EventManager::_CheckGotoUpperpos(const Event& record) {
    if (GetEventFlagState(EventName::Quiz1)) {
        GoToScene(2);
    } else if (Has(ItemName::IceAxe)) {
        _Say(LinesOf("event.leastRouteRules"));
        ShowSelectQuizPanel(1);
    } else {
        _OwnDialogue(record);
    }
}

// The obstacle is tested before the tool: once Obstacle_tree is not active, scene 6 is open
// whatever is selected. The saw must be the selected item, not merely owned.
void EventManager::_CheckGotoBigtreepos(const Event& record) {
    if (!Present(ItemName::Obstacle_tree))
        GoToScene(6);
    else if (Selected(ItemName::Saw))
        Logging();
    else
        _OwnDialogue(record);
}

// Follows the same three cases as _CheckGotoUpperpos, with Quiz2 and scene 9, but zooms before it
// asks.
void EventManager::_CheckGotoRiverside2(const Event& record) {
    if (GetEventFlagState(EventName::Quiz2)) {
        GoToScene(9);
    } else if (Has(ItemName::IceAxe)) {
        Zoom(0);
        _Say(LinesOf("event.routeToGoal"));
        ShowSelectQuizPanel(2);
    } else {
        _OwnDialogue(record);
    }
}

// Entry hangs on the checklist tick that _BurningFire sets, not on an item in the bar. Without it,
// the dialogue carries BadEnd4 as its follow-up.
void EventManager::_CheckGotoDarkCave(const Event& record) {
    if (Ticked(ItemName::FireTorch))
        Zoom(1);
    else
        _OwnDialogue(record, [this] { BadEnd4(); });
}

// The flag follows the worm: a full bar refuses it, and the spot must stay
// open, or the only bait, and with it the fishing, is lost for the play.
void EventManager::_GetWorm(const Event& record) {
    // The id is copied so that the callback, which may run after this method has returned, does
    // not hold a reference to the record.
    std::int32_t id = record.eventID;
    _OwnDialogue(record, [this, id] {
        if (Give(ItemName::Worm)) ChangeEventFlagById(id, true);
    });
}

void EventManager::_PutSnowShoeOn(const Event& record) {
    _OwnDialogue(record, [this] {
        ClosePanel();
        // _WearsSnowShoes reads this tick, so arriving at scene 1 in direction 2 no longer starts
        // HasSnowShoe.
        Tick(ItemName::SnowShoe);
        Use(ItemName::SnowShoe);
        _Say(LinesOf("event.snowshoesOn"));
    });
}

// The sub-type must match the selected material: 0 goes with the branch, 1 with the rope. With the
// rope selected and sub-type 0 both tests fail, and only the hint about materials is shown. The
// knife need only be in the bar.
void EventManager::_CreateSnowShoe(const Event& record) {
    bool withBranch = Selected(ItemName::SnowShoe_Branch) && _subTypeCache == 0;
    bool withRope = Selected(ItemName::Rope) && _subTypeCache == 1;
    if (!Has(ItemName::Knife) || !(withBranch || withRope)) {
        _Say(LinesOf("event.snowshoeMaterial"));
        return;
    }
    ClosePanel();
    _SetOwnFlag(record);
    // The branch leaves before the snowshoe is given, so the bar is not asked to hold both. The
    // rope is not taken; Check_goto_bottompos asks for it too.
    Remove(ItemName::SnowShoe_Branch);
    Give(ItemName::SnowShoe);
    _Say(LinesOf("event.snowshoesMade"));
}

// The knife must be selected, while the hook need only be in the bar; otherwise the event ends
// without a word.
void EventManager::_CreateFishingRod() {
    if (!Selected(ItemName::Knife) || !Has(ItemName::FishHook)) return;
    _Say(LinesOf("event.fishingRodMade"));
    ClosePanel();
    Remove(ItemName::FishHook);
    Remove(ItemName::Rod_Branch);
    Give(ItemName::FishingRod);
}

void EventManager::_FetchWater() {
    Log::Info("FetchWater");
    if (!Selected(ItemName::Bottle)) return;
    Tick(ItemName::Water);
    Remove(ItemName::Bottle);
}

void EventManager::_Fishing() {
    Log::Info("fishing");
    // No rod in hand ends the event silently, whereas a rod without a worm in the bar gets the
    // hint about bait.
    if (!Selected(ItemName::FishingRod)) return;
    if (Has(ItemName::Worm))
        Fishing();
    else
        _Say(LinesOf("event.baitNeeded"));
}

// The dig marks its spot itself, and only when the bar has room for the finds.
void EventManager::_Dig(const Event& record, void (EventManager::*sequence)()) {
    // A missing shovel does not refuse the dig outright: the sequence becomes the dialogue's
    // follow-up. With the shovel selected it runs at once.
    if (!Selected(ItemName::Shovel)) {
        _OwnDialogue(record, [this, sequence] { (this->*sequence)(); });
        return;
    }
    (this->*sequence)();
}

// The three field objects record how far the fire has come; a tap does one stage.
void EventManager::_CheckFire(const Event& record) {
    // Each test looks for the object that the stage before has shown, so their order is the order
    // of the work. With the right items, the first tap sets the base, the second the wood, the
    // third lights it and the fourth reaches _BurningFire. Use is called before ShowInField, so a
    // missing item leaves the stage where it was.
    if (!Present(ItemName::FireBase_Set)) {
        if (Use(ItemName::Rock_Firebase))
            ShowInField(ItemName::FireBase_Set);
        else
            _OwnDialogue(record);
    } else if (!Present(ItemName::FireWood_Set)) {
        if (Use(ItemName::FireWood))
            ShowInField(ItemName::FireWood_Set);
        else
            _Say(LinesOf("event.fireNeedsFuel"));
    } else if (!Present(ItemName::Fire_Set)) {
        if (!Use(ItemName::Lighter)) {
            _Say(LinesOf("event.fireNeedsLighter"));
            return;
        }
        Play(OneShotAudioName::fired);
        Tick(ItemName::BonFire);
        ShowInField(ItemName::Fire_Set);
    } else {
        _BurningFire();
    }
}

void EventManager::_BurningFire() {
    // The phone takes precedence: with SmartPhone_off selected and no torch yet, this tap warms
    // the phone and the torch has to wait for another.
    if (Selected(ItemName::SmartPhone_off)) {
        Use(ItemName::SmartPhone_off);
        Give(ItemName::SmartPhone_on);
        _Say(LinesOf("event.phoneWarmed"));
    } else if (!Ticked(ItemName::FireTorch)) {
        // The tick must come before CheckHaveTorch, which reads the checklist to switch the light.
        Tick(ItemName::FireTorch);
        CheckHaveTorch();
    }
}

// Needs the Quiz4 flag, a scene with reception as noted by CheckSceneEvent, and the selected item
// that fits the sub-type: Pot with 0, SmartPhone_on with 1. The pot selected with sub-type 1
// fails.
bool EventManager::_CanCall() const {
    bool withPot = Selected(ItemName::Pot) && _subTypeCache == 0;
    bool withPhone = Selected(ItemName::SmartPhone_on) && _subTypeCache == 1;
    return GetEventFlagState(EventName::Quiz4) && _canCallFlag && (withPot || withPhone);
}

void EventManager::_TapSignalItem(const Event& record) {
    if (!_CanCall()) return;
    _SetOwnFlag(record);
    ClosePanel();
    Log::Info("success to call");
    Tick(ItemName::CallForHelp);
    _OwnDialogue(record, [this] { CheckCallHelpEvent(); });
    Play(OneShotAudioName::call);
    // Both items go, whichever was used, and only after _CanCall has read the selected one.
    Remove(ItemName::Pot);
    Remove(ItemName::SmartPhone_on);
}

void EventManager::_CanBivouac(const Event& record) {
    if (!Selected(ItemName::Shovel)) {
        _OwnDialogue(record);
        return;
    }
    _Say(LinesOf("event.howToDigSnowCave"));
    ShowSelectQuizPanel(3);
}

void EventManager::_Quiz6(const Event& record) {
    // With anything else selected the event ends without a word.
    if (!Selected(ItemName::Knife)) return;
    ClosePanel();
    _OwnDialogue(record);
    ShowSelectQuizPanel(6);
}

void EventManager::_CheckTimeForSunMove(const Event& record) {
    TimeController* clock = TimeController::instance();
    // Without a clock the time reads 0, which lies outside the window, so NotDoSunMoveEvent runs.
    float now = clock ? clock->GetCurrentTime() : 0.0f;
    if (now >= kSunWatchFrom && now <= kSunWatchTo)
        DoSunMoveEvent(record);
    else
        NotDoSunMoveEvent();
}

// Each trace counts once it has been seen, whatever the player answers.
void EventManager::_CheckOthersHint(const Event& record) {
    _OwnDialogue(record, [this] { NoticeOthers(); });
    _SetOwnFlag(record);
}

// The sub-type tells which survival chain the check belongs to: 0 the first, 1 the second. Any
// other value only switches on the snow.
void EventManager::_BadEnd6(const Event& record) {
    if (eventSnow) eventSnow->SetActive(true);
    if (_subTypeCache == 0)
        CheckBadEnd6FromSurvivedEnd1(record);
    else if (_subTypeCache == 1)
        CheckBadEnd6FromSurvivedEnd2(record);
}

}  // namespace yuki
