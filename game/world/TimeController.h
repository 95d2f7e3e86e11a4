#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/ui/Text.h"

namespace yuki {

// The clock's look: light minutes on a dark plate, warm in the day's last hour.
inline constexpr Color kClockColor{0.95f, 0.96f, 0.98f, 1};
inline constexpr Color kClockLastHourColor{1.0f, 0.66f, 0.30f, 1};
inline constexpr Color kClockPlateColor{0.07f, 0.10f, 0.17f, 0.72f};
inline constexpr float kLastHourMinutes = 60;

// The day's clock in minutes. Time passes only when something spends it; the
// clock then turns the sun, darkens the picture, thickens the snow, raises the
// wind and, when no minutes are left, ends the day once.
class TimeController : public ComponentOf<TimeController>, public SingleInstance<TimeController> {
  public:
    // Authored: the sun object (it orients the sunlight) and the minutes-left text.
    Transform* _sunTransform = nullptr;
    Text* _timeCounterText = nullptr;

    float GetCurrentTime() const { return _currentTime; }
    void SetCurrentTime(float minutes);
    void AddMoveTime();
    void AddEventCost(int minutes);
    void AddEventCostWithSunMove(int minutes, bool save);

  private:
    void _AddTime(int minutes);
    // Sets the used and remaining minutes and darkens the picture to match.
    void _SetTime(float minutes);
    void _TweenLiftGamma(float start, float end);
    void _ShowerSnow() const;
    void _UpdateTimeText();
    void _WriteLog() const;
    // Starts the game over when the last minute is spent; true when it did.
    bool _EndDayIfOver();
    Vec3 _SunAngles() const;
    float _Progress() const;

    float _currentTime = 0;
    float _remainTime = 0;
    bool _hasSnowShoe = false;
};

// A number as the clock shows and logs it: whole numbers without a decimal
// part, others as short as still reads back to the same float.
std::string DefaultNumberText(float value);

// The clock on an object of its own, with the minutes-left text at the top
// right of `canvas`, turning `sun`.
TimeController& BuildTimeController(GameObject& canvas, Transform& sun);

}  // namespace yuki
