#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "engine/save/SaveValue.h"
#include "game/foundation/Enums.h"
#include "game/foundation/Records.h"

namespace yuki {

// How the save data reaches the subsystems that own saved state: one seam per subsystem, declared here,
// implemented by the subsystem over its own managers, and registered with the save manager by the session.
// A seam's getters answer nothing while the manager behind them is absent, and its other calls then do
// nothing, so the save data never depends on which managers a scene (or a test) has built.

// Where the player stands, the tap targets, the field items, the clock, the sound and the canvases.
class WorldSeam {
  public:
    virtual std::optional<IntList> GetSceneState() = 0;
    virtual void SetSceneState(int scene, int direction) = 0;
    // Whether the world has this direction of this scene, so a saved state can be trusted.
    virtual bool HasSceneDirection(int scene, int direction) = 0;
    virtual void ChangeCameraPositionForOmake(int scene) = 0;
    virtual void ZoomCameraOnImmediately(int zoom) = 0;
    virtual void DisableAllColliders() = 0;
    virtual void AbledCollider(int scene) = 0;
    virtual void DisableAllFieldItemColliders() = 0;
    virtual void AbleSceneCollider(int scene) = 0;
    virtual std::optional<BoolList> GetFieldItemsState() = 0;
    virtual void SetFieldItemsState(const BoolList& shown) = 0;
    virtual std::optional<float> GetCurrentTime() = 0;
    virtual void SetCurrentTime(float minutes) = 0;
    virtual void TurnAudioSwitch(bool on) = 0;
    virtual void SwitchToOmakeCanvas() = 0;
    virtual void SwitchToMainCanvas() = 0;

  protected:
    ~WorldSeam() = default;
};

// The bar's items and the checklist's ticks.
class InventorySeam {
  public:
    virtual std::optional<std::vector<ItemName>> GetOwnedItems() = 0;
    virtual void SetOwnedItems(const std::vector<ItemName>& items) = 0;
    virtual std::optional<BoolList> GetOwnedRequiredItems() = 0;
    virtual void SetOwnedRequiredItems(const BoolList& ticks) = 0;
    virtual void CloseRequiredItemsPanel() = 0;

  protected:
    ~InventorySeam() = default;
};

// The event flags, and the checks a start-up runs on the place it restored.
class EventSeam {
  public:
    virtual std::optional<BoolList> GetEventFlagList() = 0;
    virtual void SetEventFlagList(const BoolList& flags) = 0;
    virtual void CheckSceneEvent(const IntList& sceneState) = 0;
    virtual void CheckHaveTorch() = 0;

  protected:
    ~EventSeam() = default;
};

// The generated puzzles' data. Saved data is offered: a puzzle answers false when it refuses it (and
// true while there is no puzzle to refuse it).
class QuizSeam {
  public:
    virtual std::optional<IntListList> GetQuiz1MapData() = 0;
    virtual std::optional<int> GetQuiz1Answer() = 0;
    virtual bool SetQuiz1MapData(const IntListList& map, int answer) = 0;
    virtual void CreateQuiz1() = 0;
    virtual std::optional<StringListList> GetQuiz2Map() = 0;
    virtual std::optional<std::deque<Cell>> GetAnswerCells() = 0;
    virtual std::optional<int> GetAnswerCost() = 0;
    virtual bool SetQuiz2Data(const StringListList& map, const std::deque<Cell>& cells, int cost) = 0;
    virtual void CreateQuiz2() = 0;
    virtual std::optional<IntList> GetQuiz4Answer() = 0;
    virtual std::optional<IntListList> GetQuiz4MapData() = 0;
    virtual std::optional<IntList> GetFillingNumbers() = 0;
    virtual bool SetQuiz4Datas(const IntList& code, const IntListList& map, const IntList& filling) = 0;
    virtual void CreateQuiz4Map() = 0;
    virtual void AllQuizOpen() = 0;
    virtual void CloseQuizPanel() = 0;

  protected:
    ~QuizSeam() = default;
};

// The endings reached and the survived flag, and the gallery that shows them.
class EndingSeam {
  public:
    virtual std::optional<BoolList> GetEndingFlagList() = 0;
    virtual std::optional<bool> GetSurvivedFlag() = 0;
    virtual void SetEndingFlagList(const BoolList& flags, bool survived) = 0;
    virtual void ShowEndingScrollView() = 0;
    virtual void SetEndingFlagState() = 0;
    virtual void CloseEndingScrollView() = 0;

  protected:
    ~EndingSeam() = default;
};

// The hint list, filled once the puzzles it reveals exist.
class HintSeam {
  public:
    virtual void CreateHintContainerPrefab() = 0;

  protected:
    ~HintSeam() = default;
};

// The seams the session registered; a missing one answers nothing and does nothing.
struct SaveSeams {
    WorldSeam* world = nullptr;
    InventorySeam* inventory = nullptr;
    EventSeam* events = nullptr;
    QuizSeam* quizzes = nullptr;
    EndingSeam* endings = nullptr;
    HintSeam* hints = nullptr;
};

}  // namespace yuki
