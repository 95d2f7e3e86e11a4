#pragma once

#include "engine/save/SaveValue.h"

namespace yuki {

class SaveDataManager;

// The endings' saved keys, both kept across plays: the endings reached ("EndingFlagList") and whether
// any survival was ("SurvivedFlag").
namespace EndingSaves {
void SaveEndingState(const BoolList& flags);
void SaveSurvivedFlagState(bool survived);
// Without a saved list nothing changes (and the survived flag is not read); a list without a
// survived flag reads as not survived.
void LoadEndingState(SaveDataManager& save);
}  // namespace EndingSaves

}  // namespace yuki
