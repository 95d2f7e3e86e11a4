#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "engine/save/SaveStore.h"
#include "game/foundation/Records.h"

namespace yuki {

// Where progress meets the save store. It keeps no game state: each subsystem saves its own values
// under its own keys through Save as they change, and reads them back at start-up through Load, with
// its own fallbacks. What the manager keeps is the store and the rule that a finished play's keys are
// no longer written.
class SaveDataManager : public ComponentOf<SaveDataManager>, public SingleInstance<SaveDataManager> {
  public:
    // Set by the scene builder.
    SaveStore* store = nullptr;

    // Writes `value` under `key` with this frame's commit.
    void Save(std::string_view key, const SaveValue& value);
    // The value under `key` as a T; nothing when it is missing or of another type (with a log line).
    template <class T>
    std::optional<T> Load(std::string_view key) const {
        return store ? store->LoadAs<T>(key) : std::nullopt;
    }
    // The line a value that loaded but cannot be used writes before its owner's fallback.
    static void Distrust(std::string_view key, const std::string& reason);

    // Erases one play-through; the ending records, the survived flag and the bonus marker stay.
    void RemoveAllData();
    // One log line per stored key, for looking at a save by hand.
    void GetAllSavedData();

    // The puzzle's answer path (a queue, front first) as [x, y] pairs, and back.
    static IntPairList _ConvertCellToList(const std::deque<Cell>& cells);
    static std::deque<Cell> _ConvertListToCell(const IntPairList& pairs);

  private:
    bool _playErased = false;
};

// Writes through the game session's save manager; nothing while there is none (a test's partial scene).
inline void SaveNow(std::string_view key, const SaveValue& value) {
    if (auto* save = SaveDataManager::instance()) save->Save(key, value);
}

}  // namespace yuki
