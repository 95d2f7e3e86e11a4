#include "game/endings/EndingMoment.h"

#include "engine/core/Transform.h"
#include "game/world/CameraController.h"

namespace yuki {
namespace {

// The moods of the bad endings: each its own hour and air, light enough to read behind the card.
// (sun turn, light, strength, haze, ambient, zenith, sun glow)
constexpr DayMood kCorniceDusk{{8, 250, 0},
                               {0.85f, 0.80f, 0.86f, 1},
                               0.45f,
                               {0.56f, 0.60f, 0.70f, 1},
                               {0.40f, 0.44f, 0.55f, 1},
                               {0.26f, 0.32f, 0.46f, 1},
                               0.2f};
constexpr DayMood kWhiteOut{{30, 100, 0},
                            {0.90f, 0.90f, 0.92f, 1},
                            0.25f,
                            {0.80f, 0.82f, 0.85f, 1},
                            {0.64f, 0.66f, 0.70f, 1},
                            {0.76f, 0.78f, 0.82f, 1},
                            0.0f};
constexpr DayMood kIceTwilight{{4, 280, 0},
                               {0.60f, 0.76f, 0.95f, 1},
                               0.40f,
                               {0.30f, 0.44f, 0.56f, 1},
                               {0.30f, 0.42f, 0.56f, 1},
                               {0.08f, 0.16f, 0.30f, 1},
                               0.3f};
constexpr DayMood kCaveDark{{10, 120, 0},
                            {0.45f, 0.50f, 0.66f, 1},
                            0.25f,
                            {0.06f, 0.06f, 0.09f, 1},
                            {0.20f, 0.20f, 0.27f, 1},
                            {0.03f, 0.03f, 0.06f, 1},
                            0.0f};
constexpr DayMood kStormNight{{-20, 100, 0},
                              {0.55f, 0.62f, 0.85f, 1},
                              0.20f,
                              {0.16f, 0.20f, 0.32f, 1},
                              {0.22f, 0.27f, 0.42f, 1},
                              {0.04f, 0.06f, 0.14f, 1},
                              0.0f};
// The snowfall stopped: a still night under a pale moon.
constexpr DayMood kMoonNight{{35, 300, 0},
                             {0.78f, 0.80f, 0.98f, 1},
                             0.40f,
                             {0.22f, 0.18f, 0.32f, 1},
                             {0.32f, 0.28f, 0.44f, 1},
                             {0.08f, 0.05f, 0.17f, 1},
                             0.0f};
// Found unconscious: a grey morning after the storm.
constexpr DayMood kGreyMorning{{15, 100, 0},
                               {0.92f, 0.90f, 0.92f, 1},
                               0.55f,
                               {0.78f, 0.78f, 0.82f, 1},
                               {0.54f, 0.55f, 0.62f, 1},
                               {0.58f, 0.62f, 0.70f, 1},
                               0.3f};

constexpr Color kNightVeil{0.02f, 0.04f, 0.12f, 0.30f};
constexpr Color kDawnVeil{1.0f, 0.70f, 0.48f, 0.26f};

EndingMoment Dawn(int scene) {
    EndingMoment dawn;
    dawn.veil = kDawnVeil;
    dawn.sky = {0.52f, 0.64f, 0.86f, 1};
    dawn.horizon = {1.0f, 0.74f, 0.52f, 1};
    dawn.ground = {0.93f, 0.90f, 0.94f, 1};
    dawn.sun = true;
    dawn.scene = scene;
    dawn.mood = DawnMood();
    return dawn;
}

EndingMoment Bad(const DayMood& mood, int scene, bool zoom, int index, bool storm, Color ground) {
    EndingMoment bad;
    bad.veil = kNightVeil;
    bad.sky = mood.zenith;
    bad.horizon = mood.haze;
    bad.ground = ground;
    bad.storm = storm;
    bad.scene = scene;
    bad.zoom = zoom;
    bad.index = index;
    bad.mood = mood;
    return bad;
}

}  // namespace

EndingMoment EndingMomentOf(const Ending& ending) {
    switch (ending.endingName) {
        case EndingName::BadEnd1: {  // the cornice gives way: the view of the first slope tips and drops
            EndingMoment m = Bad(kCorniceDusk, 0, false, 2, true, {0.62f, 0.64f, 0.72f, 1});
            m.turn = {22, -18, 14};
            m.shift = {0, -0.4f, 4};
            return m;
        }
        case EndingName::BadEnd2: {  // the ridge walk into the fog
            EndingMoment m = Bad(kWhiteOut, 2, false, 2, false, {0.86f, 0.87f, 0.90f, 1});
            m.turn = {6, 0, 0};
            m.shift = {0, 0, 6};
            m.fogDensity = 3;
            m.fogDistance = 40;
            return m;
        }
        case EndingName::BadEnd3: {  // out onto the thin ice below the crossing: the view down onto it, askew
            EndingMoment m = Bad(kIceTwilight, 8, false, 0, false, {0.36f, 0.52f, 0.62f, 1});
            m.turn = {24, 0, -10};
            m.shift = {0, -0.3f, 5};
            return m;
        }
        case EndingName::BadEnd4: {  // at the dark cave's mouth, without light
            EndingMoment m = Bad(kCaveDark, 8, false, 1, false, {0.10f, 0.10f, 0.12f, 1});
            m.shift = {0, 0, 5};
            m.veil = {0, 0, 0, 0.15f};
            m.fogDensity = 3;
            m.fogDistance = 30;
            return m;
        }
        case EndingName::BadEnd5:  // a night without shelter, in the storm at the bivouac site
            return Bad(kStormNight, 7, false, 0, true, {0.30f, 0.35f, 0.48f, 1});
        case EndingName::BadEnd6:  // the snow eaten in the cave, the snowfall stopped
            return Bad(kMoonNight, 7, true, 0, false, {0.40f, 0.36f, 0.52f, 1});
        case EndingName::SurviveEnd1: {  // found unconscious outside the cave on a grey morning
            EndingMoment m = Dawn(7);
            m.zoom = false;
            m.mood = kGreyMorning;
            m.sky = kGreyMorning.zenith;
            m.horizon = kGreyMorning.haze;
            m.sun = false;
            m.veil = {0.70f, 0.72f, 0.80f, 0.22f};
            return m;
        }
        case EndingName::SurviveEnd3: {  // the morning walk to the helicopter at the big tree
            EndingMoment m = Dawn(6);
            m.sky = {0.36f, 0.56f, 0.90f, 1};
            m.horizon = {1.0f, 0.86f, 0.46f, 1};
            m.ground = {0.70f, 0.80f, 0.66f, 1};  // the hills below the tree
            return m;
        }
        case EndingName::SurviveEnd4: {  // the call on the open snowfield, under a high clear sky
            EndingMoment m = Dawn(3);
            m.sky = {0.22f, 0.40f, 0.78f, 1};
            m.horizon = {0.96f, 0.94f, 0.80f, 1};
            m.ground = {1.0f, 1.0f, 1.0f, 1};
            return m;
        }
        default:  // the cave at dawn
            if (ending.survivedEnding) return Dawn(7);
            return Bad(kStormNight, 7, true, 0, true, {0.30f, 0.35f, 0.48f, 1});
    }
}

const Transform* MomentViewpoint(const EndingMoment& moment) {
    CameraController* camera = CameraController::instance();
    if (!camera || moment.scene < 0 || moment.scene >= camera->SceneCount()) return nullptr;
    const PositionList& places = camera->_cameraPositionsList[static_cast<std::size_t>(moment.scene)];
    const std::vector<Transform*>& list = moment.zoom ? places.ZoomList : places.List;
    if (moment.index < 0 || static_cast<std::size_t>(moment.index) >= list.size()) return nullptr;
    return list[static_cast<std::size_t>(moment.index)];
}

Vec3 MomentPosition(const EndingMoment& moment, const Transform& viewpoint) {
    return viewpoint.position() + viewpoint.rotation() * moment.shift;
}

Quat MomentRotation(const EndingMoment& moment, const Transform& viewpoint) {
    return viewpoint.rotation() * Quat::Euler(moment.turn);
}

}  // namespace yuki
