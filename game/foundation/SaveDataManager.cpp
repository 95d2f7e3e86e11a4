#include "game/foundation/SaveDataManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/save/SaveCodec.h"
#include "game/foundation/SaveKeys.h"

namespace yuki {

void SaveDataManager::Distrust(std::string_view key, const std::string& reason) {
    Log::Info("save: '" + std::string(key) + "' " + reason + ", read as missing");
}

void SaveDataManager::RemoveAllData() {
    if (!store) return;
    for (auto key : SaveKeys::playThrough) store->Delete(key);
    // A play ends here (the day ran out, the night came unprepared, a restart): the save's log is folded
    // into its file with this frame's commit.
    store->RequestCheckpoint();
    _playErased = true;
}

void SaveDataManager::GetAllSavedData() {
    if (!store) return;
    for (const auto& key : store->Keys()) {
        auto value = store->Load(key);
        // Both the load and the encoding can come back empty, and either case is printed as
        // unreadable.
        auto text = value ? SaveCodec::Encode(*value) : std::nullopt;
        Log::Info(key + ": " + (text ? *text : "(unreadable)"));
    }
}

// Keeps the order of the path and puts x first: Cell{3, 1} becomes [3, 1], which
// _ConvertListToCell turns back into Cell{3, 1}.
IntPairList SaveDataManager::_ConvertCellToList(const std::deque<Cell>& cells) {
    IntPairList pairs;
    for (const Cell& cell : cells) pairs.push_back({cell.x, cell.y});
    return pairs;
}

std::deque<Cell> SaveDataManager::_ConvertListToCell(const IntPairList& pairs) {
    std::deque<Cell> cells;
    for (const auto& pair : pairs) cells.push_back(Cell{pair[0], pair[1]});
    return cells;
}

// Once a play is erased, the steps of its last sequence still report their changes; writing them
// would bring the finished play back at the next start.
void SaveDataManager::Save(std::string_view key, const SaveValue& value) {
    if (!store) return;
    bool playKey = std::find(SaveKeys::playThrough.begin(), SaveKeys::playThrough.end(), key) !=
                   SaveKeys::playThrough.end();
    if (_playErased && playKey) {
        Log::Info("save: '" + std::string(key) + "' not written: this play has ended");
        return;
    }
    store->Save(key, value);
}

}  // namespace yuki
