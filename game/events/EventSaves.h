#pragma once

#include "engine/save/SaveValue.h"

namespace yuki {

class SaveDataManager;

// The events' saved key: the event flag list ("EventFlagList").
namespace EventSaves {
void SaveEventFlagList(const BoolList& flags);
// Without a saved list the flags stay as the event manager made them, all down.
void LoadEventFlagList(SaveDataManager& save);
}  // namespace EventSaves

}  // namespace yuki
