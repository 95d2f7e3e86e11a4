/*
 * Darkens the field with one linear tween, started when its object is enabled: a single progress
 * value from 0 to 1 drives the veil's alpha, the sun, the screen's lift, the snow rate and the
 * field sound together. OnEnable stores the sun and its strength, and OnDisable puts that strength
 * back.
 */
#include "game/events/DayClosing.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/scene/Light.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/Constants.h"
#include "game/world/ScreenManager.h"
#include "game/world/SoundManager.h"
#include "game/world/TimeController.h"

namespace yuki {
namespace {

constexpr Color kDusk{0.02f, 0.03f, 0.08f, 0};
constexpr float kDuskVeil = 0.6f;
constexpr float kDarkestLift = 1.6f * Constants::minLift;
constexpr float kGaleSnowRate = 9000.0f;

}  // namespace

void DayClosing::OnEnable() {
    if (veil) veil->color = kDusk;
    Light* sun = nullptr;
    if (auto* clock = TimeController::instance(); clock && clock->_sunTransform)
        sun = clock->_sunTransform->gameObject().GetComponent<Light>();
    float sunFrom = sun ? sun->intensity : 0.0f;
    _sun = sun;
    _sunIntensity = sunFrom;
    ScreenManager* screen = ScreenManager::instance();
    // Starting from the lift in force keeps the first step from jumping.
    float liftFrom = screen && screen->lift ? screen->lift->lift.w : 0.0f;
    float snowFrom = Constants::maxSnowRate;
    Image* image = veil;
    Tweens::Current()
        .Float(gameObject(), 0, 1, kSeconds,
               [=](float t) {
                   if (image) image->color.a = kDuskVeil * t;
                   // Falls to a fifth of the starting strength: 1.0 ends at 0.2.
                   if (sun) sun->intensity = sunFrom * (1 - 0.8f * t);
                   if (ScreenManager* s = ScreenManager::instance()) {
                       s->SetLiftValue(0, 0, 0, liftFrom + (kDarkestLift - liftFrom) * t);
                       s->ShowerSnow(snowFrom + (kGaleSnowRate - snowFrom) * t);
                   }
                   if (SoundManager* sound = SoundManager::instance())
                       sound->ChangeFieldSoundVolume(0.6f + 0.4f * t);
               })
        .SetEase(Ease::Linear);
}

}  // namespace yuki

namespace yuki {

void DayClosing::OnDisable() {
    if (_sun) _sun->intensity = _sunIntensity;
    // With the pointer cleared, a second disable without an enable in between changes nothing.
    _sun = nullptr;
}

}  // namespace yuki
