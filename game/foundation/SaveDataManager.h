#pragma once

#include <deque>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "engine/save/SaveStore.h"
#include "game/foundation/SaveSeams.h"

namespace yuki {

// Where progress meets the save store. It keeps no game state: each save asks the owner of a piece
// of state for its value and writes it at once; each load reads a key and hands the value back to
// its owner, falling back to the owner's start value when the key is missing or cannot be trusted.
// It also runs the start-up of the game scene.
class SaveDataManager : public ComponentOf<SaveDataManager>, public SingleInstance<SaveDataManager> {
  public:
    // Set by the scene builder.
    SaveStore* store = nullptr;
    // Registered by the session (LinkSaveSeams); tests may register their own.
    SaveSeams seams;

    // Restores every piece of state and chooses between normal play and bonus mode. Runs once per
    // load of the game scene, after every manager has recorded its instance.
    void StartUp();

    void SaveSceneState();
    void LoadSceneState();
    void SaveOwnedItems();
    void LoadOwnedItems();
    void SaveFieldItemsState();
    void LoadFieldItemsState();
    void SaveEventFlagList();
    void LoadEventFlagList();
    void SaveQuiz1Data();
    void LoadQuiz1Data();
    void SaveQuiz2Data();
    void LoadQuiz2Data();
    void SaveQuiz4Data();
    void Loadquiz4Data();
    void SaveCurrentTime();
    void LoadCurrentTime();
    void SaveEndingState();
    void SaveSurvivedFlagState();
    void LoadEndingState();
    // Erases one play-through; the ending records, the survived flag and the bonus marker stay.
    void RemoveAllData();
    // One log line per stored key, for looking at a save by hand.
    void GetAllSavedData();

    // The puzzle's answer path (a queue, front first) as [x, y] pairs, and back.
    static IntPairList _ConvertCellToList(const std::deque<Cell>& cells);
    static std::deque<Cell> _ConvertListToCell(const IntPairList& pairs);

  private:
    void _ClampResolution();
    bool _ReadBonusMarker();
    void _CloseBuildPanels();
    void _EnterPlay(bool bonus);
    void _PlaceAt(int scene, int direction);
    bool _Offered(bool accepted, std::string_view key);
    void _Save(std::string_view key, const SaveValue& value);
    template <class T>
    std::optional<T> _Load(std::string_view key) const;

    bool _playErased = false;
};

}  // namespace yuki
