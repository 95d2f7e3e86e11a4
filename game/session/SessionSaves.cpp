/*
 * Gives the save manager pointers to the six subsystem seams. The assignment replaces the former
 * list, so a second call leaves six entries, not twelve.
 */
#include "game/session/SessionSaves.h"

#include "game/endings/EndingSaves.h"
#include "game/events/EventSaves.h"
#include "game/foundation/SaveDataManager.h"
#include "game/hints/HintSaves.h"
#include "game/inventory/InventorySaves.h"
#include "game/quiz/QuizSaves.h"
#include "game/world/WorldSaves.h"

namespace yuki {

void LinkSaveSeams(SaveDataManager& save) {
    save.seams = {&WorldSaves(), &InventorySaves(), &EventSaves(),
                  &QuizSaves(),  &EndingSaves(),    &HintSaves()};
}

}  // namespace yuki
