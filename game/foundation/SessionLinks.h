#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/save/SaveValue.h"
#include "game/foundation/Enums.h"
#include "game/foundation/Records.h"

namespace yuki {

// How the save data reaches the other managers of the game session: for each owner of saved
// state, the operations the saves read and the loads and start-up hand values to. Getters answer
// nothing while their manager is absent, and every other link then does nothing, so the save data
// never depends on which managers a scene (or a test) has built.
struct SessionLinks {
    template <class... A>
    using Call = std::function<void(A...)>;
    template <class T>
    using Get = std::function<std::optional<T>()>;
    // Hands saved data to its owner, which answers false when it refuses it.
    template <class... A>
    using Offer = std::function<bool(A...)>;

    // CameraController
    Get<IntList> getSceneState;
    Call<int, int> setSceneState;
    // Whether the world has this direction of this scene, so a saved state can be trusted.
    std::function<bool(int, int)> hasSceneDirection;
    Call<int> changeCameraPositionForOmake;
    Call<int> zoomCameraOnImmediately;
    // ColliderManager
    Call<> disableAllColliders;
    Call<int> abledCollider;
    // FieldItemManager
    Call<> disableAllFieldItemColliders;
    Call<int> ableSceneCollider;
    Get<BoolList> getFieldItemsState;
    Call<const BoolList&> setFieldItemsState;
    // ItemBox
    Get<std::vector<ItemName>> getOwnedItems;
    Call<const std::vector<ItemName>&> setOwnedItems;
    // RequiredItemBox
    Get<BoolList> getOwnedRequiredItems;
    Call<const BoolList&> setOwnedRequiredItems;
    Call<> closeRequiredItemsPanel;
    // EventManager
    Get<BoolList> getEventFlagList;
    Call<const BoolList&> setEventFlagList;
    Call<const IntList&> checkSceneEvent;
    Call<> checkHaveTorch;
    // Quiz1
    Get<IntListList> getQuiz1MapData;
    Get<int> getQuiz1Answer;
    Offer<const IntListList&, int> setQuiz1MapData;
    Call<> createQuiz1;
    // Quiz2
    Get<StringListList> getQuiz2Map;
    Get<std::deque<Cell>> getAnswerCells;
    Get<int> getAnswerCost;
    Offer<const StringListList&, const std::deque<Cell>&, int> setQuiz2Data;
    Call<> createQuiz2;
    // Quiz4
    Get<IntList> getQuiz4Answer;
    Get<IntListList> getQuiz4MapData;
    Get<IntList> getFillingNumbers;
    Offer<const IntList&, const IntListList&, const IntList&> setQuiz4Datas;
    Call<> createQuiz4Map;
    // TimeController
    Get<float> getCurrentTime;
    Call<float> setCurrentTime;
    // EndingManager
    Get<BoolList> getEndingFlagList;
    Get<bool> getSurvivedFlag;
    Call<const BoolList&, bool> setEndingFlagList;
    // EndingScrollView
    Call<> showEndingScrollView;
    Call<> setEndingFlagState;
    Call<> closeEndingScrollView;
    // SoundManager
    Call<bool> turnAudioSwitch;
    // QuizPanel
    Call<> allQuizOpen;
    Call<> closeQuizPanel;
    // HintPanel
    Call<> createHintContainerPrefab;
    // CanvasManager
    Call<> switchToOmakeCanvas;
    Call<> switchToMainCanvas;
};

// The links to the managers that this build of the game has, each reached through its instance.
SessionLinks LinkSessionManagers();

}  // namespace yuki
