/*
 * Keeps the day's used and remaining minutes and pushes each change out to the sun, the snow, the
 * clock text, the log and the picture's lift. _SetTime runs first, because the steps after it read
 * the new time. The check for the day's end comes next and the save last, so the change that ends
 * a day is not stored.
 */
#include "game/world/TimeController.h"

#include <charconv>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/Constants.h"
#include "game/foundation/ManagerCalls.h"
#include "game/foundation/SaveDataManager.h"
#include "game/foundation/Texts.h"
#include "game/foundation/TopRow.h"
#include "game/world/ScreenManager.h"
#include "game/world/SoundManager.h"
#include "game/world/WorldSaves.h"

namespace yuki {

namespace {
constexpr float kLimit = static_cast<float>(Constants::limitTime);
constexpr double kSunTurnSeconds = 3.0;
bool IsGameOver() {
    EventCalls* events = EventCalls::instance();
    return events && events->IsGameOver();
}

}  // namespace

std::string DefaultNumberText(float value) { return ShortestText(value); }

float TimeController::_Progress() const { return _currentTime / kLimit; }

// Pitch follows half a sine wave while yaw sweeps evenly: the two are -10 and -120 at the start of
// the day, 60 and -20 halfway, -10 and 80 at the limit.
Vec3 TimeController::_SunAngles() const {
    float p = _Progress();
    return {70 * std::sin(kPi * p) - 10, 200 * p - 120, 0};
}

// Spending zero minutes afterwards sends the new time down the usual path: sun, snow, wind and
// text follow it, and a time at or past the limit ends the day here.
void TimeController::SetCurrentTime(float minutes) {
    _currentTime = minutes;
    _remainTime = kLimit - minutes;
    _AddTime(0);
}

void TimeController::AddMoveTime() {
    // Once the item has been seen the flag stays set, so later moves skip the checklist.
    if (!_hasSnowShoe) {
        ChecklistCalls* checklist = ChecklistCalls::instance();
        if (checklist && checklist->IsHaving(ItemName::SnowShoe)) _hasSnowShoe = true;
    }
    _AddTime(_hasSnowShoe ? Constants::addTimeForLMove : Constants::addTimeForHMove);
}

void TimeController::AddEventCost(int minutes) { _AddTime(minutes); }

void TimeController::_AddTime(int minutes) {
    _SetTime(_currentTime + static_cast<float>(minutes));
    if (_sunTransform) _sunTransform->SetRotation(Quat::Euler(_SunAngles()));
    _ShowerSnow();
    if (SoundManager* sound = SoundManager::instance())
        sound->ChangeFieldSoundVolume(std::pow(_Progress(), 3.0f));
    _UpdateTimeText();
    _WriteLog();
    // _EndDayIfOver also returns false when the game was already over, so that is asked
    // separately; either way nothing is saved.
    if (_EndDayIfOver() || IsGameOver()) return;
    WorldSaves::SaveCurrentTime(_currentTime);
}

// The sun takes three seconds to reach its new angles, while the minutes, snow and text change at
// once. Without `save` the stored time is left alone, though the day can still end.
void TimeController::AddEventCostWithSunMove(int minutes, bool save) {
    _SetTime(_currentTime + static_cast<float>(minutes));
    if (_sunTransform) Tweens::Current().Rotate(*_sunTransform, _SunAngles(), kSunTurnSeconds);
    _ShowerSnow();
    _UpdateTimeText();
    _WriteLog();
    if (_EndDayIfOver()) return;
    if (!save) return;
    WorldSaves::SaveCurrentTime(_currentTime);
}

void TimeController::_SetTime(float minutes) {
    float old = _currentTime;
    _currentTime = minutes;
    // The remainder stops at zero while the used time keeps the excess: 10 minutes spent with 5
    // left gives 0.
    _remainTime = std::max(kLimit - _currentTime, 0.0f);
    _TweenLiftGamma(old, _currentTime);
}

void TimeController::_TweenLiftGamma(float start, float end) {
    // Each step computes the lift from the time already reached, so the
    // picture takes its new darkness on the tween's first step.
    Tweens::Current().Float(gameObject(), start, end, Constants::tweenTimeForWeatherChange, [this](float) {
        // The fifth power leaves most of the darkening for late in the day: at half the limit the
        // lift is 1/32 of minLift.
        if (ScreenManager* screen = ScreenManager::instance())
            screen->SetLiftValue(0, 0, 0, Constants::minLift * std::pow(_Progress(), 5.0f));
    });
}

void TimeController::_ShowerSnow() const {
    if (ScreenManager* screen = ScreenManager::instance())
        screen->ShowerSnow(Constants::maxSnowRate * std::pow(_Progress(), 3.0f));
}

void TimeController::_UpdateTimeText() {
    if (!_timeCounterText) return;
    _timeCounterText->text = TextOf("clock.remaining", {{"minutes", DefaultNumberText(_remainTime)}});
    // The last hour of the day is told by colour too, before the light goes.
    _timeCounterText->color = _remainTime <= kLastHourMinutes ? kClockLastHourColor : kClockColor;
}

void TimeController::_WriteLog() const {
    float p = _Progress();
    Log::Info("currentTime : " + DefaultNumberText(_currentTime));
    Log::Info("x :" + DefaultNumberText(60 * std::sin(kPi * p) - 10));
    Log::Info("y :" + DefaultNumberText(80 * p - 50));
}

bool TimeController::_EndDayIfOver() {
    if (_remainTime > 0 || IsGameOver()) return false;
    if (EventCalls* events = EventCalls::instance()) events->GameOver();
    // Both callers return on true before they save, so the spent time is not written back after
    // this.
    if (SaveDataManager* save = SaveDataManager::instance()) save->RemoveAllData();
    return true;
}

TimeController& BuildTimeController(GameObject& canvas, Transform& sun) {
    // A dark plate at the top right, so the minutes read over bright snow as well as over the night.
    GameObject& plate = GameObject::Create("TimeCounterPlate", &canvas);
    auto& plateRect = plate.AddComponent<RectTransform>();
    plateRect.anchorMin = plateRect.anchorMax = {1, 0};
    plateRect.pivot = {1, 0};
    plateRect.anchoredPosition = {-kUpperRowMargin, kUpperRowTop};
    plateRect.sizeDelta = {kClockPlateWidth, kUpperRowHeight};
    auto& backing = plate.AddComponent<Image>();
    backing.color = kClockPlateColor;
    backing.raycastTarget = false;
    GameObject& label = GameObject::Create("TimeCounter", &plate);
    label.AddComponent<RectTransform>().Stretch(12, 6, 16, 6);
    auto& text = label.AddComponent<Text>();
    text.fontSize = 46;
    text.alignment = TextAnchor::MiddleRight;
    text.color = kClockColor;

    auto& clock = GameObject::Create("TimeController").AddComponent<TimeController>();
    // Plain pointers, not owned: the sun and the text must stay alive as long as the clock uses
    // them.
    clock._sunTransform = &sun;
    clock._timeCounterText = &text;
    return clock;
}

}  // namespace yuki
