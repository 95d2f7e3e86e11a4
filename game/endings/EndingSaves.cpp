/*
 * Passes the two ending values to SaveNow under separate keys and, on loading, gives them to the
 * EndingManager in one call.
 */
#include "game/endings/EndingSaves.h"

#include "engine/core/Log.h"
#include "game/endings/EndingManager.h"
#include "game/foundation/SaveDataManager.h"
#include "game/foundation/SaveKeys.h"

namespace yuki::EndingSaves {

void SaveEndingState(const BoolList& flags) { SaveNow(SaveKeys::EndingFlagList, flags); }

void SaveSurvivedFlagState(bool survived) { SaveNow(SaveKeys::SurvivedFlag, survived); }

void LoadEndingState(SaveDataManager& save) {
    auto flags = save.Load<BoolList>(SaveKeys::EndingFlagList);
    if (!flags) {
        Log::Info("EndingFlagListがないため初期値を設定する");
        return;
    }
    bool survived = save.Load<bool>(SaveKeys::SurvivedFlag).value_or(false);
    // Without an EndingManager the loaded values are dropped, so one must exist before loading.
    if (auto* endings = EndingManager::instance()) endings->SetEndingFlagList(*flags, survived);
}

}  // namespace yuki::EndingSaves
