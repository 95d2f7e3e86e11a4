/*
 * Applies a day mood in one of two ways: to the running world, or to a single render frame. The
 * Show functions write the mood into the clock's sun and the world's environment through one
 * shared helper, then ask the screen manager for the darkening and snowfall that suit it.
 * DressFrame puts the same values into the frame it is given and leaves the running world alone.
 */
#include "game/world/DayLight.h"

#include "engine/core/World.h"
#include "engine/render/RenderFrame.h"
#include "engine/render/SceneEnvironment.h"
#include "engine/scene/Light.h"
#include "game/world/ScreenManager.h"
#include "game/world/TimeController.h"

namespace yuki {
namespace {

// Low behind the big tree, lighting the hills it looks out on.
constexpr DayMood kDawn{{12, 100, 0},
                        {1.0f, 0.82f, 0.66f, 1},
                        1.0f,
                        {0.90f, 0.87f, 0.90f, 1},
                        {0.46f, 0.50f, 0.64f, 1},
                        {0.40f, 0.56f, 0.82f, 1},
                        1.2f};
// Values follow the field order of DayMood, where haze, ambient and zenith are neighbours of one
// type, so swapping two of them still compiles.
constexpr DayMood kNight{{-20, 100, 0},
                         {0.55f, 0.62f, 0.85f, 1},
                         0.15f,
                         {0.10f, 0.13f, 0.22f, 1},
                         {0.16f, 0.19f, 0.30f, 1},
                         {0.03f, 0.05f, 0.12f, 1},
                         0.0f};
constexpr float kStormSnowRate = 6000.0f;

// Sun and air are looked up separately, so a world lacking one still gets the other. Haze density
// is not part of a mood and stays as it was.
void Show(const DayMood& mood) {
    if (auto* clock = TimeController::instance(); clock && clock->_sunTransform) {
        clock->_sunTransform->SetRotation(Quat::Euler(mood.sun));
        if (auto* light = clock->_sunTransform->gameObject().GetComponent<Light>()) {
            light->color = mood.light;
            light->intensity = mood.intensity;
        }
    }
    if (GameObject* world = World::Current().Find("world"))
        if (auto* air = world->GetComponent<SceneEnvironment>()) {
            air->ambient = mood.ambient;
            air->fog.color = mood.haze;
            air->sky.zenith = mood.zenith;
            air->sky.sunGlow = mood.sunGlow;
        }
}

}  // namespace

const DayMood& DawnMood() { return kDawn; }
const DayMood& NightMood() { return kNight; }

void DressFrame(RenderFrame& frame, const DayMood& mood, bool storm) {
    frame.sun = {Quat::Euler(mood.sun), mood.light, mood.intensity};
    frame.ambient = mood.ambient;
    frame.fog.color = mood.haze;
    frame.sky.zenith = mood.zenith;
    frame.sky.sunGlow = mood.sunGlow;
    frame.snow.visible = storm;
    frame.snow.spawnRate = storm ? kStormSnowRate : 0.0f;
    // Resets the picture effects to their defaults, so none already set in the frame carry over.
    frame.post = {};
}

void ShowDawnLight() {
    Show(kDawn);
    if (auto* screen = ScreenManager::instance()) {
        screen->TurnLiftOff();
        screen->TurnDarkModeOff();
    }
}

void ShowMoodLight(const DayMood& mood, bool storm, float fogDensity) {
    Show(mood);
    // 0 means keep the present density: after a call with 2.5, a call with the default leaves 2.5
    // in place.
    if (fogDensity > 0)
        if (GameObject* world = World::Current().Find("world"))
            if (auto* air = world->GetComponent<SceneEnvironment>()) air->fog.density = fogDensity;
    auto* screen = ScreenManager::instance();
    if (!screen) return;
    screen->TurnLiftOff();
    screen->TurnDarkModeOff();
    if (storm)
        screen->ShowerSnow(kStormSnowRate);
    else
        screen->ShowerSnowOff();
}

// Unlike the dawn and general moods, this leaves the screen's lift and dark mode as they stand.
void ShowNightLight(bool storm) {
    Show(kNight);
    auto* screen = ScreenManager::instance();
    if (!screen) return;
    if (storm)
        screen->ShowerSnow(kStormSnowRate);
    else
        screen->ShowerSnowOff();
}

}  // namespace yuki
