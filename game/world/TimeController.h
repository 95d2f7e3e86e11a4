#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "engine/ui/Text.h"

namespace yuki {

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
