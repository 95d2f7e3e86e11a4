#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/save/SqliteSaveStore.h"
#include "game/foundation/SaveKeys.h"
#include "tests/game/foundation/FakeSession.h"
#include "tests/support/TempDir.h"

namespace yuki {
namespace {

using Trace = std::vector<std::string>;

// The calls and log lines of a first start with nothing saved, in order.
const Trace kFirstStart = {
    "TurnAudioSwitch off",
    "log: OwnedItemsKeyがないためロードできません",
    "log: OwnedRequiredItemsがないためロードできません",
    "SetSceneState 0 0",
    "DisableAllColliders",
    "AbledCollider 0",
    "FieldItemManager.DisableAllColliders",
    "AbleSceneCollider 0",
    "log: SceneStateKeyがないためロードできません",
    "AllQuizOpen",
    "log: Quiz1Dataがないため自動生成する",
    "Quiz1.CreateQuiz",
    "log: Quiz2Dataがないため自動生成する",
    "Quiz2.CreateQuiz",
    "log: Quiz4Dataがないため自動生成する",
    "Quiz4.CreateQuiz4Map",
    "log: CurrentTimeがないため初期値を設定する",
    "SetCurrentTime 40.000000",
    "log: FieldItemsStateKeyがないためロードできません",
    "log: EndingFlagListがないため初期値を設定する",
    "CreateHintContainerPrefab",
    "ShowEndingScrollView",
    "SetEndingFlagState",
    "CheckSceneEvent 0 0",
    "CheckHaveTorch",
    "CloseRequiredItemsPanel",
    "CloseQuizPanel",
    "CloseEndingScrollView",
    "SwitchToMainCanvas",
    "TurnAudioSwitch on",
};

// One load of the game scene: a fresh session over the given store.
struct Start {
    World world;
    FakeSession session;
    SaveDataManager* save;

    explicit Start(SaveStore& store) {
        Log::Clear();
        Log::TakeNew();
        save = &GameObject::Create("SaveData").AddComponent<SaveDataManager>();
        save->store = &store;
        session.Register(*save);
    }
    Trace Run() {
        save->StartUp();
        session.Flush();
        return session.trace;
    }
};

std::vector<std::string> Without(Trace trace, std::string_view prefix) {
    std::erase_if(trace, [&](const std::string& s) { return s.starts_with(prefix); });
    return trace;
}

TEST(SaveDataManager, FirstStartRunsEveryStepInOrderAndSavesTheGeneratedPuzzles) {
    MemorySaveStore store;
    Start start(store);
    EXPECT_EQ(start.Run(), kFirstStart);

    EXPECT_EQ(start.session.sceneState, (IntList{0, 0}));
    EXPECT_EQ(start.session.time, 40.0f);
    EXPECT_EQ(store.LoadIntListList(SaveKeys::Quiz1Data), start.session.quiz1Map);
    EXPECT_EQ(store.LoadInt(SaveKeys::Quiz1Answer), 21);
    EXPECT_EQ(store.LoadIntPairList(SaveKeys::Quiz2AnswerCells), (IntPairList{{4, 4}, {3, 4}, {3, 3}}));
    EXPECT_EQ(store.LoadInt(SaveKeys::Quiz2AnswerCost), 17);
    EXPECT_EQ(store.LoadIntArray(SaveKeys::Quiz4Answer), (IntList{0, 4, 2, 9}));
    EXPECT_EQ(store.LoadIntList(SaveKeys::Quiz4FillingNumbers), (IntList{1, 5, 8}));
    EXPECT_FALSE(store.HasKey(SaveKeys::TitleSceneButton));
    // The answer path stays in the puzzle after being saved: the hint list reads it next.
    EXPECT_EQ(start.session.quiz2Cells.size(), 3u);
}

TEST(SaveDataManager, EverySavedKeyComesBackToItsOwnerOnTheNextStart) {
    MemorySaveStore store;
    FakeSession played;
    {
        Start first(store);
        first.Run();
        played = first.session;
        FakeSession& s = first.session;
        s.sceneState = {5, 3};
        s.items = {ItemName::Knife, ItemName::NONE, ItemName::Rope};
        s.ticks = {true, false, true};
        s.fieldItems = {false, true};
        s.eventFlags = {true, false, true};
        s.time = 123.5f;
        s.endingFlags[6] = true;
        s.survived = true;
        first.save->SaveSceneState();
        first.save->SaveOwnedItems();
        first.save->SaveFieldItemsState();
        first.save->SaveEventFlagList();
        first.save->SaveCurrentTime();
        first.save->SaveEndingState();
        first.save->SaveSurvivedFlagState();
        played = s;
    }
    Start next(store);
    Trace trace = next.Run();
    const FakeSession& s = next.session;
    EXPECT_EQ(s.sceneState, played.sceneState);
    EXPECT_EQ(s.items, played.items);
    EXPECT_EQ(s.ticks, played.ticks);
    EXPECT_EQ(s.fieldItems, played.fieldItems);
    EXPECT_EQ(s.eventFlags, played.eventFlags);
    EXPECT_EQ(s.time, 123.5f);
    EXPECT_EQ(s.endingFlags, played.endingFlags);
    EXPECT_TRUE(s.survived);
    EXPECT_EQ(s.quiz1Map, played.quiz1Map);
    EXPECT_EQ(s.quiz1Answer, played.quiz1Answer);
    EXPECT_EQ(s.quiz2Map, played.quiz2Map);
    EXPECT_EQ(s.quiz2Cells, played.quiz2Cells);
    EXPECT_EQ(s.quiz4Answer, played.quiz4Answer);
    EXPECT_EQ(s.quiz4Filling, played.quiz4Filling);

    Trace logs;
    for (auto& line : trace)
        if (line.starts_with("log: ")) logs.push_back(line);
    EXPECT_EQ(logs, (Trace{"log: Quiz1Dataがロードされました", "log: Quiz2Dataがロードされました",
                           "log: Quiz4Dataがロードされました"}));
    EXPECT_NE(std::find(trace.begin(), trace.end(), "AbledCollider 5"), trace.end());
    EXPECT_NE(std::find(trace.begin(), trace.end(), "CheckSceneEvent 5 3"), trace.end());
}

TEST(SaveDataManager, EndingFlagsWithoutSurvivedFlagLoadAsNotSurvived) {
    MemorySaveStore store;
    store.Save(SaveKeys::EndingFlagList, BoolList{true, false});
    Start start(store);
    start.session.survived = true;
    Trace trace = start.Run();
    EXPECT_EQ(start.session.endingFlags, (BoolList{true, false}));
    EXPECT_FALSE(start.session.survived);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "SetEndingFlagList survived=0"), 1);
}

// A value that was tampered with or comes from elsewhere is read as missing: the owner keeps its
// start value and the start-up goes on as on a first start.
TEST(SaveDataManager, UntrustedValuesTakeTheMissingKeyFallback) {
    struct Case {
        std::string_view key;
        SaveValue value;
        std::string reason;  // the line before the usual fallback
    };
    const IntListList board(5, IntList(5, 1));
    const StringListList textBoard(5, StringList(5, "1"));
    const std::vector<Case> cases = {
        {SaveKeys::SceneState, IntList{8, 0},
         "save: 'SceneState' names a place this world lacks, read as missing"},
        {SaveKeys::SceneState, IntList{2, 4},
         "save: 'SceneState' names a place this world lacks, read as missing"},
        {SaveKeys::SceneState, IntList{-1, 0},
         "save: 'SceneState' names a place this world lacks, read as missing"},
        {SaveKeys::SceneState, IntList{3},
         "save: 'SceneState' names a place this world lacks, read as missing"},
        {SaveKeys::SceneState, IntList{3, 1, 2},
         "save: 'SceneState' names a place this world lacks, read as missing"},
        {SaveKeys::SceneState, std::string("3,1"),
         "save: 'SceneState' holds string, not int_list, read as missing"},
        {SaveKeys::OwnedItems, IntList{0, 50},
         "save: 'OwnedItems' holds a number that is no item, read as missing"},
        {SaveKeys::OwnedItems, IntList{-3},
         "save: 'OwnedItems' holds a number that is no item, read as missing"},
        {SaveKeys::OwnedRequiredItems, IntList{1, 0},
         "save: 'OwnedRequiredItems' holds int_list, not bool_list, read as missing"},
        {SaveKeys::FieldItemsState, 7, "save: 'FieldItemsState' holds int, not bool_list, read as missing"},
        {SaveKeys::CurrentTime, std::nanf(""), "save: 'CurrentTime' is no time of the day, read as missing"},
        {SaveKeys::CurrentTime, -5.0f, "save: 'CurrentTime' is no time of the day, read as missing"},
        {SaveKeys::CurrentTime, 40, "save: 'CurrentTime' holds int, not float, read as missing"},
        {SaveKeys::EndingFlagList, IntList{1},
         "save: 'EndingFlagList' holds int_list, not bool_list, read as missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.key));
        MemorySaveStore store;
        store.Save(c.key, c.value);
        Start start(store);
        Trace trace = start.Run();
        auto at = std::find(trace.begin(), trace.end(), "log: " + c.reason);
        ASSERT_NE(at, trace.end());
        trace.erase(at);
        EXPECT_EQ(trace, kFirstStart);
    }
}

// A puzzle is used only whole and sound; anything else makes a new one that replaces every key.
TEST(SaveDataManager, IncompleteOrMisshapenPuzzlesAreMadeAnew) {
    const IntListList board(5, IntList(5, 1));
    struct Case {
        std::string name;
        std::vector<std::pair<std::string_view, SaveValue>> saved;
        std::string reason;  // empty: no line beyond the usual fallback
    };
    const std::vector<Case> cases = {
        {"quiz 2 without goal number",
         {{SaveKeys::Quiz2Data, StringListList(5, StringList(5, "9"))},
          {SaveKeys::Quiz2AnswerCells, IntPairList{{4, 4}}}},
         ""},
        {"quiz 2 path off the board",
         {{SaveKeys::Quiz2Data, StringListList(5, StringList(5, "9"))},
          {SaveKeys::Quiz2AnswerCells, IntPairList{{4, 4}, {5, 4}}},
          {SaveKeys::Quiz2AnswerCost, 3}},
         "save: 'Quiz2Data' the answer path leaves the board, read as missing"},
        {"quiz 1 board of four rows",
         {{SaveKeys::Quiz1Data, IntListList(4, IntList(5, 1))}, {SaveKeys::Quiz1Answer, 9}},
         "save: 'Quiz1Data' the map is not 5 x 5, read as missing"},
        {"quiz 1 with a short row",
         {{SaveKeys::Quiz1Data,
           IntListList{{1, 2, 3, 4, 5}, {1}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}, {1, 2, 3, 4, 5}}},
          {SaveKeys::Quiz1Answer, 9}},
         "save: 'Quiz1Data' the map is not 5 x 5, read as missing"},
        {"quiz 4 code saved as a list",
         {{SaveKeys::Quiz4Answer, IntList{1, 2, 3, 4}},
          {SaveKeys::Quiz4MapData, board},
          {SaveKeys::Quiz4FillingNumbers, IntList{1, 2, 3}}},
         "save: 'Quiz4Answer' holds int_list, not int_array, read as missing"},
        {"quiz 4 code with a number that is no digit",
         {{SaveKeys::Quiz4Answer, IntArray{{1, 2, 3, 12}}},
          {SaveKeys::Quiz4MapData, board},
          {SaveKeys::Quiz4FillingNumbers, IntList{1, 2, 3}}},
         "save: 'Quiz4Answer' the code holds a number that is no digit, read as missing"},
        {"quiz 4 with two filling numbers",
         {{SaveKeys::Quiz4Answer, IntArray{{1, 2, 3, 4}}},
          {SaveKeys::Quiz4MapData, board},
          {SaveKeys::Quiz4FillingNumbers, IntList{1, 2}}},
         "save: 'Quiz4Answer' there are not 3 filling numbers, read as missing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemorySaveStore store;
        for (const auto& [key, value] : c.saved) store.Save(key, value);
        Start start(store);
        Trace trace = start.Run();
        if (!c.reason.empty()) {
            auto at = std::find(trace.begin(), trace.end(), "log: " + c.reason);
            ASSERT_NE(at, trace.end());
            trace.erase(at);
        }
        EXPECT_EQ(trace, kFirstStart);
        EXPECT_EQ(store.LoadStringListList(SaveKeys::Quiz2Data), start.session.quiz2Map);
        EXPECT_EQ(store.LoadIntPairList(SaveKeys::Quiz2AnswerCells), (IntPairList{{4, 4}, {3, 4}, {3, 3}}));
        EXPECT_EQ(store.LoadIntListList(SaveKeys::Quiz1Data), start.session.quiz1Map);
        EXPECT_EQ(store.LoadIntArray(SaveKeys::Quiz4Answer), (IntList{0, 4, 2, 9}));
    }
}

TEST(SaveDataManager, APuzzleThatRefusesItsSavedDataIsMadeAnew) {
    MemorySaveStore store;
    Start(store).Run();
    Start start(store);
    start.session.refuseSaved = true;
    Trace trace = start.Run();
    const Trace quiz1 = {"log: Quiz1Dataがロードされました", "SetQuiz1MapData",
                         "log: save: 'Quiz1Data' was refused by its puzzle, read as missing",
                         "log: Quiz1Dataがないため自動生成する", "Quiz1.CreateQuiz"};
    EXPECT_NE(std::search(trace.begin(), trace.end(), quiz1.begin(), quiz1.end()), trace.end());
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "Quiz2.CreateQuiz"), 1);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "Quiz4.CreateQuiz4Map"), 1);
}

// Rows that no longer read (a value edited by hand, a half-understood older save) in the real store.
TEST(SaveDataManager, DamagedRowsOnDiskStartLikeAnEmptyStore) {
    auto dir = std::filesystem::temp_directory_path() / ("yuki-startup-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    auto file = dir / "save.db";
    {
        MemorySaveStore source;
        Start played(source);
        played.Run();
        SqliteSaveStore disk(file);
        for (auto key : SaveKeys::playThrough) disk.Save(key, IntList{1});
        disk.Save(SaveKeys::EndingFlagList, BoolList{true});
        disk.Save(SaveKeys::TitleSceneButton, 1);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "UPDATE save SET value = '[1, oops'", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    {
        SqliteSaveStore disk(file);
        Start start(disk);
        EXPECT_EQ(Without(start.Run(), "log: save: "), kFirstStart);
        EXPECT_TRUE(Log::Contains("save: 'SceneState' does not read as int_list, read as missing"));
        // The damaged rows were replaced by the new play's values.
        EXPECT_EQ(disk.LoadInt(SaveKeys::Quiz1Answer), 21);
    }
    std::filesystem::remove_all(dir);
}

TEST(SaveDataManager, BonusModeOnlyWhenTheMarkerIsExactlyOneAndOnlyOnce) {
    const Trace bonusTail = {"SwitchToOmakeCanvas", "ChangeCameraPositionForOmake 6",
                             "ZoomCameraOnImmediately 0", "TurnAudioSwitch on"};
    const Trace normalTail = {"SwitchToMainCanvas", "TurnAudioSwitch on"};
    struct Case {
        std::optional<SaveValue> marker;
        bool bonus;
    };
    for (const auto& c :
         std::vector<Case>{{std::nullopt, false}, {0, false}, {1, true}, {2, false}, {true, false}}) {
        MemorySaveStore store;
        if (c.marker) store.Save(SaveKeys::TitleSceneButton, *c.marker);
        Start first(store);
        Trace trace = first.Run();
        const Trace& tail = c.bonus ? bonusTail : normalTail;
        ASSERT_GE(trace.size(), tail.size());
        EXPECT_EQ(Trace(trace.end() - static_cast<long>(tail.size()), trace.end()), tail);
        if (c.bonus) {
            EXPECT_EQ(store.LoadInt(SaveKeys::TitleSceneButton), 0);
            Start again(store);
            Trace second = again.Run();
            EXPECT_EQ(Trace(second.end() - 2, second.end()), normalTail);
        }
    }
}

TEST(SaveDataManager, RemoveAllDataKeepsWhatOutlivesAPlay) {
    MemorySaveStore store;
    Start start(store);
    start.Run();
    start.save->SaveSceneState();
    start.save->SaveOwnedItems();
    start.save->SaveFieldItemsState();
    start.save->SaveEventFlagList();
    start.save->SaveCurrentTime();
    start.save->SaveEndingState();
    start.save->SaveSurvivedFlagState();
    store.Save(SaveKeys::TitleSceneButton, 0);
    ASSERT_EQ(store.Keys().size(), 17u);

    start.save->RemoveAllData();
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"EndingFlagList", "SurvivedFlag", "TitleSceneButton"}));
    start.save->RemoveAllData();
    EXPECT_EQ(store.Keys().size(), 3u);

    // The ended play's last steps still save; only what outlives a play may be written now.
    start.save->SaveCurrentTime();
    start.save->SaveOwnedItems();
    start.save->SaveEventFlagList();
    start.save->SaveEndingState();
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"EndingFlagList", "SurvivedFlag", "TitleSceneButton"}));
    EXPECT_TRUE(Log::Contains("save: 'CurrentTime' not written: this play has ended"));
}

// The end of a play folds the save's log into its file with that frame's commit: the file alone, without
// its log, holds the ending records as they stood then.
TEST(SaveDataManager, TheEndOfAPlayFoldsTheLogIntoTheFile) {
    TempDir dir;
    SqliteSaveStore store(dir.File("save.db"));
    Start start(store);
    start.Run();
    start.save->SaveSceneState();
    SaveStore::CommitOpenStores(false);
    start.save->SaveEndingState();
    start.save->RemoveAllData();
    SaveStore::CommitOpenStores(false);

    TempDir copy;
    std::filesystem::copy_file(dir.File("save.db"), copy.File("save.db"));
    SqliteSaveStore fileAlone(copy.File("save.db"));
    EXPECT_TRUE(fileAlone.HasKey("EndingFlagList"));
    EXPECT_FALSE(fileAlone.HasKey("SceneState"));
}

TEST(SaveDataManager, StartUpClampsTheResolutionToTenEightyLinesAtThirtyHertz) {
    Screen::Reset();
    MemorySaveStore store;
    Start start(store);
    start.Run();
    EXPECT_EQ(Screen::maxRenderHeight(), 1080);
    EXPECT_EQ(Screen::refreshRate(), 30);
    Screen::Reset();
}

TEST(SaveDataManager, CellsConvertInPathOrder) {
    std::deque<Cell> path{Cell{4, 4}, Cell{4, 3}, Cell{2, 0}};
    IntPairList pairs = SaveDataManager::_ConvertCellToList(path);
    EXPECT_EQ(pairs, (IntPairList{{4, 4}, {4, 3}, {2, 0}}));
    EXPECT_EQ(SaveDataManager::_ConvertListToCell(pairs), path);
}

TEST(SaveDataManager, GetAllSavedDataWritesOneLinePerKeyInStoreOrder) {
    MemorySaveStore store;
    store.Save(SaveKeys::CurrentTime, 52.5f);
    store.Save(SaveKeys::SceneState, IntList{2, 1});
    Start start(store);
    start.save->GetAllSavedData();
    EXPECT_EQ(Log::TakeNew(), (std::vector<std::string>{"CurrentTime: 52.5", "SceneState: [2,1]"}));
}

}  // namespace
}  // namespace yuki
