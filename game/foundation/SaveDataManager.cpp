#include "game/foundation/SaveDataManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/save/SaveCodec.h"
#include "game/foundation/Constants.h"
#include "game/foundation/SaveKeys.h"
#include "game/foundation/SavedValueChecks.h"

namespace yuki {
namespace {

// A call on a seam the session has not registered does nothing.
template <class S, class M, class... A>
void Run(S* seam, M method, A&&... args) {
    if (seam) (seam->*method)(std::forward<A>(args)...);
}

// A subsystem the session lacks cannot refuse.
template <class S, class M, class... A>
bool Offer(S* seam, M method, A&&... args) {
    return !seam || (seam->*method)(std::forward<A>(args)...);
}

template <class S, class M>
auto Ask(S* seam, M method) -> decltype((seam->*method)()) {
    if (!seam) return std::nullopt;
    return (seam->*method)();
}

void Distrust(std::string_view key, const std::string& reason) {
    Log::Info("save: '" + std::string(key) + "' " + reason + ", read as missing");
}

constexpr int kMaxScreenHeight = 1080;
constexpr int kRefreshRate = 30;

}  // namespace

void SaveDataManager::StartUp() {
    _ClampResolution();
    bool bonus = _ReadBonusMarker();
    Run(seams.world, &WorldSeam::TurnAudioSwitch, false);
    LoadOwnedItems();
    LoadSceneState();
    Run(seams.quizzes, &QuizSeam::AllQuizOpen);
    LoadQuiz1Data();
    LoadQuiz2Data();
    Loadquiz4Data();
    LoadCurrentTime();
    LoadEventFlagList();
    LoadFieldItemsState();
    LoadEndingState();
    Run(seams.hints, &HintSeam::CreateHintContainerPrefab);
    Run(seams.endings, &EndingSeam::ShowEndingScrollView);
    Run(seams.endings, &EndingSeam::SetEndingFlagState);
    // Bonus mode only looks: a scene's opening may not start, nor its flag be spent, behind it.
    if (auto state = Ask(seams.world, &WorldSeam::GetSceneState); state && !bonus)
        Run(seams.events, &EventSeam::CheckSceneEvent, *state);
    Run(seams.events, &EventSeam::CheckHaveTorch);
    _CloseBuildPanels();
    _EnterPlay(bonus);
    Run(seams.world, &WorldSeam::TurnAudioSwitch, true);
}

void SaveDataManager::_ClampResolution() { Screen::ClampResolution(kMaxScreenHeight, kRefreshRate); }

bool SaveDataManager::_ReadBonusMarker() { return _Load<std::int32_t>(SaveKeys::TitleSceneButton) == 1; }

void SaveDataManager::_CloseBuildPanels() {
    Run(seams.inventory, &InventorySeam::CloseRequiredItemsPanel);
    Run(seams.quizzes, &QuizSeam::CloseQuizPanel);
    Run(seams.endings, &EndingSeam::CloseEndingScrollView);
}

void SaveDataManager::_EnterPlay(bool bonus) {
    if (!bonus) {
        Run(seams.world, &WorldSeam::SwitchToMainCanvas);
        return;
    }
    // Bonus mode is granted for one start only: a restart from the settings panel plays normally.
    _Save(SaveKeys::TitleSceneButton, std::int32_t{0});
    Run(seams.world, &WorldSeam::SwitchToOmakeCanvas);
    Run(seams.world, &WorldSeam::ChangeCameraPositionForOmake, 6);
    Run(seams.world, &WorldSeam::ZoomCameraOnImmediately, 0);
}

void SaveDataManager::SaveSceneState() {
    if (auto state = Ask(seams.world, &WorldSeam::GetSceneState)) _Save(SaveKeys::SceneState, *state);
}

void SaveDataManager::LoadSceneState() {
    auto state = _Load<IntList>(SaveKeys::SceneState);
    if (state &&
        !(state->size() == 2 && seams.world && seams.world->HasSceneDirection((*state)[0], (*state)[1]))) {
        Distrust(SaveKeys::SceneState, "names a place this world lacks");
        state.reset();
    }
    if (state) {
        _PlaceAt((*state)[0], (*state)[1]);
        return;
    }
    _PlaceAt(Constants::startSceneOfNum, 0);
    Log::Info("SceneStateKeyがないためロードできません");
}

void SaveDataManager::_PlaceAt(int scene, int direction) {
    Run(seams.world, &WorldSeam::SetSceneState, scene, direction);
    Run(seams.world, &WorldSeam::DisableAllColliders);
    Run(seams.world, &WorldSeam::AbledCollider, scene);
    Run(seams.world, &WorldSeam::DisableAllFieldItemColliders);
    Run(seams.world, &WorldSeam::AbleSceneCollider, scene);
}

void SaveDataManager::SaveOwnedItems() {
    if (auto items = Ask(seams.inventory, &InventorySeam::GetOwnedItems)) {
        IntList values;
        for (ItemName item : *items) values.push_back(static_cast<std::int32_t>(item));
        _Save(SaveKeys::OwnedItems, values);
    }
    if (auto ticks = Ask(seams.inventory, &InventorySeam::GetOwnedRequiredItems))
        _Save(SaveKeys::OwnedRequiredItems, *ticks);
}

void SaveDataManager::LoadOwnedItems() {
    std::optional<std::vector<ItemName>> items;
    if (auto values = _Load<IntList>(SaveKeys::OwnedItems)) {
        items = SavedValueChecks::ItemNames(*values);
        if (!items) Distrust(SaveKeys::OwnedItems, "holds a number that is no item");
    }
    if (items)
        Run(seams.inventory, &InventorySeam::SetOwnedItems, *items);
    else
        Log::Info("OwnedItemsKeyがないためロードできません");

    if (auto ticks = _Load<BoolList>(SaveKeys::OwnedRequiredItems))
        Run(seams.inventory, &InventorySeam::SetOwnedRequiredItems, *ticks);
    else
        Log::Info("OwnedRequiredItemsがないためロードできません");
}

void SaveDataManager::SaveFieldItemsState() {
    if (auto shown = Ask(seams.world, &WorldSeam::GetFieldItemsState))
        _Save(SaveKeys::FieldItemsState, *shown);
}

void SaveDataManager::LoadFieldItemsState() {
    if (auto shown = _Load<BoolList>(SaveKeys::FieldItemsState))
        Run(seams.world, &WorldSeam::SetFieldItemsState, *shown);
    else
        Log::Info("FieldItemsStateKeyがないためロードできません");
}

void SaveDataManager::SaveEventFlagList() {
    if (auto flags = Ask(seams.events, &EventSeam::GetEventFlagList)) _Save(SaveKeys::EventFlagList, *flags);
}

void SaveDataManager::LoadEventFlagList() {
    if (auto flags = _Load<BoolList>(SaveKeys::EventFlagList))
        Run(seams.events, &EventSeam::SetEventFlagList, *flags);
}

void SaveDataManager::SaveQuiz1Data() {
    if (auto map = Ask(seams.quizzes, &QuizSeam::GetQuiz1MapData)) _Save(SaveKeys::Quiz1Data, *map);
    if (auto answer = Ask(seams.quizzes, &QuizSeam::GetQuiz1Answer))
        _Save(SaveKeys::Quiz1Answer, std::int32_t{*answer});
}

void SaveDataManager::LoadQuiz1Data() {
    auto map = _Load<IntListList>(SaveKeys::Quiz1Data);
    auto answer = _Load<std::int32_t>(SaveKeys::Quiz1Answer);
    if (map && answer) {
        if (auto reason = SavedValueChecks::Quiz1(*map); !reason.empty()) {
            Distrust(SaveKeys::Quiz1Data, reason);
            map.reset();
        }
    }
    if (map && answer) {
        Log::Info("Quiz1Dataがロードされました");
        if (_Offered(Offer(seams.quizzes, &QuizSeam::SetQuiz1MapData, *map, *answer), SaveKeys::Quiz1Data))
            return;
    }
    Log::Info("Quiz1Dataがないため自動生成する");
    Run(seams.quizzes, &QuizSeam::CreateQuiz1);
}

void SaveDataManager::SaveQuiz2Data() {
    if (auto map = Ask(seams.quizzes, &QuizSeam::GetQuiz2Map)) _Save(SaveKeys::Quiz2Data, *map);
    if (auto cells = Ask(seams.quizzes, &QuizSeam::GetAnswerCells))
        _Save(SaveKeys::Quiz2AnswerCells, _ConvertCellToList(*cells));
    if (auto cost = Ask(seams.quizzes, &QuizSeam::GetAnswerCost))
        _Save(SaveKeys::Quiz2AnswerCost, std::int32_t{*cost});
}

void SaveDataManager::LoadQuiz2Data() {
    auto map = _Load<StringListList>(SaveKeys::Quiz2Data);
    auto cells = _Load<IntPairList>(SaveKeys::Quiz2AnswerCells);
    auto cost = _Load<std::int32_t>(SaveKeys::Quiz2AnswerCost);
    if (map && cells && cost) {
        if (auto reason = SavedValueChecks::Quiz2(*map, *cells); !reason.empty()) {
            Distrust(SaveKeys::Quiz2Data, reason);
            map.reset();
        }
    }
    if (map && cells && cost) {
        Log::Info("Quiz2Dataがロードされました");
        if (_Offered(Offer(seams.quizzes, &QuizSeam::SetQuiz2Data, *map, _ConvertListToCell(*cells), *cost),
                     SaveKeys::Quiz2Data))
            return;
    }
    Log::Info("Quiz2Dataがないため自動生成する");
    Run(seams.quizzes, &QuizSeam::CreateQuiz2);
}

void SaveDataManager::SaveQuiz4Data() {
    if (auto answer = Ask(seams.quizzes, &QuizSeam::GetQuiz4Answer))
        _Save(SaveKeys::Quiz4Answer, IntArray{*answer});
    if (auto map = Ask(seams.quizzes, &QuizSeam::GetQuiz4MapData)) _Save(SaveKeys::Quiz4MapData, *map);
    if (auto filling = Ask(seams.quizzes, &QuizSeam::GetFillingNumbers))
        _Save(SaveKeys::Quiz4FillingNumbers, *filling);
}

void SaveDataManager::Loadquiz4Data() {
    auto answer = _Load<IntArray>(SaveKeys::Quiz4Answer);
    auto map = _Load<IntListList>(SaveKeys::Quiz4MapData);
    auto filling = _Load<IntList>(SaveKeys::Quiz4FillingNumbers);
    if (answer && map && filling) {
        if (auto reason = SavedValueChecks::Quiz4(answer->values, *map, *filling); !reason.empty()) {
            Distrust(SaveKeys::Quiz4Answer, reason);
            map.reset();
        }
    }
    if (answer && map && filling) {
        Log::Info("Quiz4Dataがロードされました");
        if (_Offered(Offer(seams.quizzes, &QuizSeam::SetQuiz4Datas, answer->values, *map, *filling),
                     SaveKeys::Quiz4Answer))
            return;
    }
    Log::Info("Quiz4Dataがないため自動生成する");
    Run(seams.quizzes, &QuizSeam::CreateQuiz4Map);
}

void SaveDataManager::SaveCurrentTime() {
    if (auto minutes = Ask(seams.world, &WorldSeam::GetCurrentTime)) _Save(SaveKeys::CurrentTime, *minutes);
}

void SaveDataManager::LoadCurrentTime() {
    auto minutes = _Load<float>(SaveKeys::CurrentTime);
    if (minutes && !(std::isfinite(*minutes) && *minutes >= 0 && *minutes <= Constants::limitTime)) {
        Distrust(SaveKeys::CurrentTime, "is no time of the day");
        minutes.reset();
    }
    if (minutes) {
        Run(seams.world, &WorldSeam::SetCurrentTime, *minutes);
        return;
    }
    Log::Info("CurrentTimeがないため初期値を設定する");
    Run(seams.world, &WorldSeam::SetCurrentTime, static_cast<float>(Constants::startTime));
}

void SaveDataManager::SaveEndingState() {
    if (auto flags = Ask(seams.endings, &EndingSeam::GetEndingFlagList))
        _Save(SaveKeys::EndingFlagList, *flags);
}

void SaveDataManager::SaveSurvivedFlagState() {
    if (auto survived = Ask(seams.endings, &EndingSeam::GetSurvivedFlag))
        _Save(SaveKeys::SurvivedFlag, *survived);
}

void SaveDataManager::LoadEndingState() {
    auto flags = _Load<BoolList>(SaveKeys::EndingFlagList);
    if (!flags) {
        Log::Info("EndingFlagListがないため初期値を設定する");
        return;
    }
    bool survived = _Load<bool>(SaveKeys::SurvivedFlag).value_or(false);
    Run(seams.endings, &EndingSeam::SetEndingFlagList, *flags, survived);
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
        auto text = value ? SaveCodec::Encode(*value) : std::nullopt;
        Log::Info(key + ": " + (text ? *text : "(unreadable)"));
    }
}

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

// A puzzle that refuses its saved data is made anew, like one that was never saved.
bool SaveDataManager::_Offered(bool accepted, std::string_view key) {
    if (!accepted) Distrust(key, "was refused by its puzzle");
    return accepted;
}

// Once a play is erased, the steps of its last sequence still report their changes; writing them
// would bring the finished play back at the next start.
void SaveDataManager::_Save(std::string_view key, const SaveValue& value) {
    if (!store) return;
    bool playKey = std::find(SaveKeys::playThrough.begin(), SaveKeys::playThrough.end(), key) !=
                   SaveKeys::playThrough.end();
    if (_playErased && playKey) {
        Log::Info("save: '" + std::string(key) + "' not written: this play has ended");
        return;
    }
    store->Save(key, value);
}

template <class T>
std::optional<T> SaveDataManager::_Load(std::string_view key) const {
    return store ? store->LoadAs<T>(key) : std::nullopt;
}

}  // namespace yuki
