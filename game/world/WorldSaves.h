#pragma once

#include "engine/save/SaveValue.h"

namespace yuki {

class SaveDataManager;

// The world's saved keys: where the player stands ("SceneState"), the field items still lying about
// ("FieldItemsState") and the clock ("CurrentTime"). The owners save their value as it changes; the
// game scene's start-up loads each into its owner, with the fallbacks below.
namespace WorldSaves {
void SaveSceneState(const IntList& state);
// Places the camera and the scene's tap targets and field items at the saved place; at scene 0 facing
// 0 when there is none or the world lacks it.
void LoadSceneState(SaveDataManager& save);
void SaveFieldItemsState(const BoolList& shown);
// Without a saved list the field items stay as authored.
void LoadFieldItemsState(SaveDataManager& save);
void SaveCurrentTime(float minutes);
// Without a usable time the day starts at its start time.
void LoadCurrentTime(SaveDataManager& save);
}  // namespace WorldSaves

}  // namespace yuki
