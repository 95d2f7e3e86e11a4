/*
 * Runs the event manager's field actions as tween sequences, so most of an action happens after
 * the call has returned. The helpers at the top reach the other managers through their instances,
 * and those that act do nothing while their manager is absent. Digging first passes a shared gate
 * that checks for room in the bar. Changes to the field are made while the screen is black, so the
 * intervals and the fade lengths must be changed together.
 */
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/events/EventManager.h"
#include "game/foundation/Constants.h"
#include "game/foundation/Texts.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/quiz/QuizPanel.h"
#include "game/ui/Dialogue.h"
#include "game/world/CameraController.h"
#include "game/world/FieldItemManager.h"
#include "game/world/ScreenManager.h"
#include "game/world/SoundManager.h"
#include "game/world/TimeController.h"

// The timed pieces of work in the field: the screen goes black, the world
// changes behind it, the picture comes back and a line tells the result.
// Steps at t = 0 run when the action is called; the sequence holds the rest.
namespace yuki {

namespace {

constexpr float kWork = Constants::durationWorkingEnd;
// Shared with the ending's fade: changing that constant also changes how long logging and fishing
// take.
constexpr float kLongWork = Constants::endingFadeInTime;
// The openers of the sun and of quiz 5 let the camera settle for a fixed second.
constexpr float kSettle = 1.0f;
constexpr int kSunWatchCost = 30;

Sequence& NewSequence(const GameObject& owner) { return Tweens::Current().NewSequence().SetLink(owner); }

void FadeOut(float seconds) {
    if (ScreenManager* screen = ScreenManager::instance()) screen->StartFadeOut(seconds);
}

void FadeIn(float seconds) {
    if (ScreenManager* screen = ScreenManager::instance()) screen->StartFadeIn(seconds);
}

void Play(OneShotAudioName clip) {
    if (SoundManager* sound = SoundManager::instance()) sound->PlayOnShotAudio(clip);
}

void SetInField(ItemName name, bool shown) {
    if (FieldItemManager* items = FieldItemManager::instance()) items->ChangeActiveState(name, shown);
}

void Give(ItemName name) {
    if (ItemBox* box = ItemBox::instance()) box->SetItem(name);
}

void Use(ItemName name) {
    if (ItemBox* box = ItemBox::instance()) box->UseItem(name);
}

void Remove(ItemName name) {
    if (ItemBox* box = ItemBox::instance()) box->RemoveItemInSlots(name);
}

bool Has(ItemName name) {
    ItemBox* box = ItemBox::instance();
    return box && box->IsHaving(name);
}

void Tick(ItemName name) {
    if (RequiredItemBox* checklist = RequiredItemBox::instance()) checklist->SetItem(name);
}

void Zoom(int zoom) {
    if (CameraController* camera = CameraController::instance()) camera->ZoomCameraOn(zoom);
}

void OpenQuiz(int quiz) {
    if (QuizPanel* panel = QuizPanel::instance()) panel->ShowSelectQuizPanel(quiz);
}

// Empty slots stand in the owned list as NONE, so a bar of Pot, NONE, NONE has room for 2. Without
// a bar the answer is 0, and a dig is then refused.
std::size_t FreeSlots() {
    ItemBox* box = ItemBox::instance();
    if (!box) return 0;
    std::vector<ItemName> owned = box->GetOwnedItems();
    return static_cast<std::size_t>(std::count(owned.begin(), owned.end(), ItemName::NONE));
}

}  // namespace

void EventManager::Logging() {
    FadeOut(kWork);
    // The fade lasts 1 s and the first wait 3 s, so the screen is black for 2 s before the tree
    // goes. The saw is used and the firewood given at 4 s, when the picture is back.
    NewSequence(gameObject())
        .AppendInterval(kLongWork)
        .AppendCallback([] {
            Play(OneShotAudioName::firewood);
            SetInField(ItemName::Obstacle_tree, false);
            FadeIn(kWork);
        })
        .AppendInterval(kWork)
        .OnComplete([] {
            Use(ItemName::Saw);
            Give(ItemName::FireWood);
        });
}

void EventManager::DropRock() {
    FadeOut(kWork);
    // Rock, ice and water switch in one step at 1 s, so the river is not seen half changed. The
    // picture returns from 2 s to 3 s, and then the line is spoken.
    NewSequence(gameObject())
        .AppendInterval(kWork)
        .AppendCallback([] {
            SetInField(ItemName::DropRock, false);
            SetInField(ItemName::GimicIce, false);
            SetInField(ItemName::RiverWater, true);
        })
        .AppendInterval(kWork)
        .AppendCallback([] { FadeIn(kWork); })
        .AppendInterval(kWork)
        .OnComplete([this] { _Say(LinesOf("field.rockDropped")); });
}

// The spot is marked dug only once the bar has room for all it holds: a find
// refused by a full bar would otherwise be lost for the rest of the play.
bool EventManager::_BeginDig(EventName spot, std::size_t finds) {
    if (FreeSlots() < finds) {
        _Say(LinesOf("field.cannotCarryMore"));
        return false;
    }
    ChangeEventFlag(spot, true);
    FadeOut(kWork);
    Play(OneShotAudioName::dig);
    return true;
}

void EventManager::DigItem0() {
    if (!_BeginDig(EventName::DigItem0, 1)) return;
    NewSequence(gameObject()).AppendInterval(kWork).OnComplete([] {
        FadeIn(kWork);
        Give(ItemName::Compass);
    });
}

void EventManager::DigItem1() {
    // Room is asked for 2 because the lighter and the phone go into the bar, while the sleeping
    // bag is only ticked on the checklist. The number must follow the Give calls below.
    if (!_BeginDig(EventName::DigItem1, 2)) return;
    NewSequence(gameObject()).AppendInterval(kWork).OnComplete([this] {
        FadeIn(kWork);
        Tick(ItemName::SleepingBag);
        Give(ItemName::Lighter);
        Give(ItemName::SmartPhone_off);
        _Say(LinesOf("field.buriedBelongings"));
    });
}

void EventManager::DigItem2() {
    if (!_BeginDig(EventName::DigItem2, 1)) return;
    NewSequence(gameObject()).AppendInterval(kWork).OnComplete([] {
        FadeIn(kWork);
        Give(ItemName::Pot);
    });
}

void EventManager::Fishing() {
    Play(OneShotAudioName::fishing);
    FadeOut(kWork);
    // The catch appears in the field and not in the bar, so no free slot is asked for. The rod and
    // the worm go in the same step, before the picture returns.
    NewSequence(gameObject()).AppendInterval(kLongWork).OnComplete([this] {
        SetInField(ItemName::Fish, true);
        Remove(ItemName::FishingRod);
        Remove(ItemName::Worm);
        FadeIn(kWork);
        Play(OneShotAudioName::fish);
        _Say(LinesOf("field.fishCaught"));
    });
}

void EventManager::DoSunMoveEvent(const Event& _event) {
    Zoom(0);
    // The event is copied into the callback, which runs a second later, when the caller's object
    // behind the reference may be gone.
    NewSequence(gameObject()).AppendInterval(kSettle).OnComplete([this, record = _event] {
        if (Dialogue* dialogue = Dialogue::instance())
            dialogue->StartDialogueEvent(
                record, [this] { CheckTimeForSunMove(); }, nullptr);
    });
}

void EventManager::NotDoSunMoveEvent() {
    Zoom(0);
    NewSequence(gameObject()).AppendInterval(kSettle).OnComplete([this] {
        _Say(LinesOf("field.skyInView"));
    });
}

void EventManager::CheckTimeForSunMove() {
    NewSequence(gameObject())
        .AppendInterval(kWork)
        .AppendCallback([] {
            if (TimeController* clock = TimeController::instance())
                clock->AddEventCostWithSunMove(kSunWatchCost, true);
        })
        .AppendInterval(kWork)
        .OnComplete([this] {
            // The watch may have used the last minutes: the day's end has
            // erased the play, and a flag saved now would bring it back.
            if (_DayIsOver()) return;
            _Say(LinesOf("field.directionsFound"));
            ChangeEventFlag(EventName::CheckTimeForSunMove, true);
        });
}

bool EventManager::_DayIsOver() const {
    // Either sign is enough: the flag, or a clock at the limit. With the limit at 500, a time of
    // 500 is over and 499.5 is not. Without a clock the flag alone decides.
    TimeController* clock = TimeController::instance();
    return gameOverFlag || (clock && clock->GetCurrentTime() >= static_cast<float>(Constants::limitTime));
}

bool EventManager::_AllOthersHintsFound() const {
    return GetEventFlagState(EventName::CheckOthersHint1) && GetEventFlagState(EventName::CheckOthersHint2) &&
           GetEventFlagState(EventName::CheckOthersHint3);
}

void EventManager::CheckCallHelpEvent() {
    FadeOut(kWork);
    NewSequence(gameObject())
        .AppendInterval(kWork)
        .AppendCallback([] { FadeIn(kWork); })
        .AppendInterval(kWork)
        .OnComplete([this] {
            // The hints are read at the end of the sequence, not when the call starts. With two of
            // three found, the plain line is spoken and OthersHelp stays unticked.
            if (!_AllOthersHintsFound()) {
                _Say(LinesOf("field.rescueCalled"));
                return;
            }
            // Ticked first: a tick that announces itself must not cover the report.
            Tick(ItemName::OthersHelp);
            _Say(LinesOf("field.rescueCalledForTwo"));
        });
}

void EventManager::NoticeOthers() {
    if (!_AllOthersHintsFound()) return;
    _Say(LinesOf("field.someoneElse"));
}

void EventManager::Quiz0() {
    if (!Has(ItemName::Quiz0Hint)) {
        _Say(LinesOf("field.justImagining"));
        return;
    }
    CloseDialogue();
    OpenQuiz(0);
}

void EventManager::Quiz5() {
    CloseDialogue();
    Zoom(0);
    // The camera closes the quiz panel when it moves, so the panel opens only after the settling
    // second; opened together with the zoom, it could be shut again by that move.
    NewSequence(gameObject()).AppendInterval(kSettle).OnComplete([] { OpenQuiz(5); });
}

}  // namespace yuki
