/*
 * The save functions pass their value to SaveNow under its key, and the load functions read it
 * back as an optional. The scene and the clock are checked before use: a value that fails is
 * reported through Distrust and dropped, so it then takes the same path as a missing one. What
 * remains goes to the live instance of its owner, if there is one.
 */
#include "game/world/WorldSaves.h"

#include <cmath>

#include "engine/core/Log.h"
#include "game/foundation/Constants.h"
#include "game/foundation/SaveDataManager.h"
#include "game/foundation/SaveKeys.h"
#include "game/world/CameraController.h"
#include "game/world/ColliderManager.h"
#include "game/world/FieldItemManager.h"
#include "game/world/TimeController.h"

namespace yuki::WorldSaves {
namespace {

// Switches off all tap colliders before enabling those of the one scene, so that none of another
// scene still takes taps.
void PlaceAt(int scene, int direction) {
    if (auto* camera = CameraController::instance()) camera->SetSceneState(scene, direction);
    if (auto* colliders = ColliderManager::instance()) {
        colliders->DisableAllColliders();
        colliders->AbledCollider(scene);
    }
    if (auto* items = FieldItemManager::instance()) {
        items->DisableAllColliders();
        items->AbleSceneCollider(scene);
    }
}

}  // namespace

void SaveSceneState(const IntList& state) { SaveNow(SaveKeys::SceneState, state); }

void LoadSceneState(SaveDataManager& save) {
    auto state = save.Load<IntList>(SaveKeys::SceneState);
    auto* camera = CameraController::instance();
    // The size is tested first, so a list of one or three numbers is never indexed. With no camera
    // the place cannot be checked and counts as lacking.
    if (state && !(state->size() == 2 && camera && camera->HasSceneDirection((*state)[0], (*state)[1]))) {
        SaveDataManager::Distrust(SaveKeys::SceneState, "names a place this world lacks");
        state.reset();
    }
    if (state) {
        PlaceAt((*state)[0], (*state)[1]);
        return;
    }
    PlaceAt(Constants::startSceneOfNum, 0);
    Log::Info("SceneStateKeyがないためロードできません");
}

void SaveFieldItemsState(const BoolList& shown) { SaveNow(SaveKeys::FieldItemsState, shown); }

void LoadFieldItemsState(SaveDataManager& save) {
    auto shown = save.Load<BoolList>(SaveKeys::FieldItemsState);
    if (!shown) {
        Log::Info("FieldItemsStateKeyがないためロードできません");
        return;
    }
    if (auto* items = FieldItemManager::instance()) items->SetFieldItemsState(*shown);
}

void SaveCurrentTime(float minutes) { SaveNow(SaveKeys::CurrentTime, minutes); }

void LoadCurrentTime(SaveDataManager& save) {
    auto minutes = save.Load<float>(SaveKeys::CurrentTime);
    // Both ends are allowed, so 0 and limitTime pass, while NaN and the infinities are stopped by
    // isfinite.
    if (minutes && !(std::isfinite(*minutes) && *minutes >= 0 && *minutes <= Constants::limitTime)) {
        SaveDataManager::Distrust(SaveKeys::CurrentTime, "is no time of the day");
        minutes.reset();
    }
    if (!minutes) {
        Log::Info("CurrentTimeがないため初期値を設定する");
        minutes = static_cast<float>(Constants::startTime);
    }
    if (auto* clock = TimeController::instance()) clock->SetCurrentTime(*minutes);
}

}  // namespace yuki::WorldSaves
