// The game scene's start-up over a save: each subsystem's part reads its keys back into its owner, with
// the fallback and the log line of a missing or unusable value, in the start-up's order.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/platform/Application.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/save/SqliteSaveStore.h"
#include "game/endings/EndingManager.h"
#include "game/endings/EndingSaves.h"
#include "game/events/EventManager.h"
#include "game/events/EventSaves.h"
#include "game/foundation/SaveDataManager.h"
#include "game/foundation/SaveKeys.h"
#include "game/inventory/InventorySaves.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/quiz/Quiz1.h"
#include "game/quiz/Quiz2.h"
#include "game/quiz/Quiz4.h"
#include "game/session/GameScene.h"
#include "game/world/CameraController.h"
#include "game/world/FieldItemManager.h"
#include "game/world/TimeController.h"
#include "game/world/WorldSaves.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/TempDir.h"

namespace yuki {
namespace {

using Lines = std::vector<std::string>;

// The content is read on the first call and kept in a function-local static, so the tests that use
// the fixture share one copy. It is handed out as a const reference; a test that needs other
// content passes its own to Start.
const GameContent& Fixture() {
    static const GameContent content = LoadGameContent(YUKI_FOUNDATION_FIXTURES);
    return content;
}

// The lines of a first start with nothing saved, in the order of the start-up's steps.
const Lines kFirstStart = {
    "OwnedItemsKeyがないためロードできません",  "OwnedRequiredItemsがないためロードできません",
    "SceneStateKeyがないためロードできません",  "Quiz1Dataがないため自動生成する",
    "Quiz2Dataがないため自動生成する",          "Quiz4Dataがないため自動生成する",
    "CurrentTimeがないため初期値を設定する",    "FieldItemsStateKeyがないためロードできません",
    "EndingFlagListがないため初期値を設定する",
};

// What the start-up says about the save: its fallbacks, the puzzles it loads, and the values it
// could not use.
bool AboutTheSave(const std::string& line) {
    // Lines outside these groups are dropped, so unrelated start-up output cannot upset the exact
    // comparisons below. A line is kept when it equals one of the nine fallbacks, ends with the
    // loaded suffix or opens with "save: ", which means a new wording for a save message has to
    // fit one of these to be seen here.
    return std::find(kFirstStart.begin(), kFirstStart.end(), line) != kFirstStart.end() ||
           line.ends_with("Dataがロードされました") || line.starts_with("save: ");
}

// One load of the game scene over `store`, and what its start-up said about the save.
struct Start {
    // The tests reach the scene's owners through their instance() calls, so they read them while
    // this world is still alive.
    World world;
    Lines lines;

    // Registration has to come before Load, which asks the world for the scene by name. The
    // callers declare their store before their Start, so the store is destroyed after the world
    // that works with it.
    explicit Start(SaveStore& store, const GameContent& content = Fixture()) {
        // Game time is static and shared by the tests of one process, so it is reset before a new
        // scene counts on it.
        Time::Reset();
        RegisterGameScene(world, store, content);
        Load();
    }
    // A test may call this again to play a second start over the same store: the scene is loaded
    // anew, while the world, the registration and the clock are kept.
    void Load() {
        // Clearing the log first ties the collected lines to this one load; otherwise a second
        // start would also report the fallbacks of the first.
        Log::Clear();
        world.LoadSceneNow("GameScene");
        lines.clear();
        for (const auto& line : Log::Lines())
            if (AboutTheSave(line.text)) lines.push_back(line.text);
    }
};

// Works on its own copy, so the Start's lines stay whole. With the prefix "save: ", a list of one
// such line and the nine fallbacks comes back as the nine fallbacks.
Lines Without(Lines lines, std::string_view prefix) {
    std::erase_if(lines, [&](const std::string& s) { return s.starts_with(prefix); });
    return lines;
}

TEST(StartUp, FirstStartFallsBackStepByStepAndSavesTheGeneratedPuzzles) {
    MemorySaveStore store;
    Start start(store);
    // Comparing whole vectors checks order and number as well as wording, so a step that is moved,
    // doubled or silent fails here.
    EXPECT_EQ(start.lines, kFirstStart);
    EXPECT_EQ(CameraController::instance()->GetSceneState(), (IntList{0, 0}));
    EXPECT_EQ(TimeController::instance()->GetCurrentTime(), 40.0f);
    EXPECT_TRUE(start.world.Find("MainUICanvas")->activeSelf());

    const Quiz1& quiz1 = *Quiz1::instance();
    const Quiz2& quiz2 = *Quiz2::instance();
    const Quiz4& quiz4 = *Quiz4::instance();
    // The puzzles are generated, so there is no constant to expect. The stored value is compared
    // with what the live puzzle holds, which shows that the start-up saved the same puzzle it put
    // into play.
    EXPECT_EQ(store.LoadIntListList(SaveKeys::Quiz1Data), quiz1.GetQuiz1MapData());
    EXPECT_EQ(store.LoadInt(SaveKeys::Quiz1Answer), quiz1.GetQuiz1Answer());
    EXPECT_EQ(store.LoadStringListList(SaveKeys::Quiz2Data), quiz2.GetQuiz2Map());
    EXPECT_EQ(store.LoadInt(SaveKeys::Quiz2AnswerCost), quiz2.GetAnswerCost());
    // The answer path stays in the puzzle after being saved: the hint list reads it next.
    ASSERT_FALSE(quiz2.GetAnswerCells().empty());
    EXPECT_EQ(store.LoadIntPairList(SaveKeys::Quiz2AnswerCells),
              SaveDataManager::_ConvertCellToList(quiz2.GetAnswerCells()));
    // The code is stored as an int array, not an int list, and its digits are copied into a list
    // only for this comparison. The kind matters: the same key saved as a list is refused in a
    // later test.
    const auto& code = quiz4.GetQuiz4Answer();
    EXPECT_EQ(store.LoadIntArray(SaveKeys::Quiz4Answer), IntList(code.begin(), code.end()));
    EXPECT_EQ(store.LoadIntListList(SaveKeys::Quiz4MapData), quiz4.GetQuiz4MapData());
    EXPECT_EQ(store.LoadIntList(SaveKeys::Quiz4FillingNumbers), quiz4.GetFillingNumbers());
    // A plain start must not leave the bonus marker behind, not even as 0.
    EXPECT_FALSE(store.HasKey(SaveKeys::TitleSceneButton));
}

// Each owner's value, saved by its subsystem's part, is what that owner holds after the next start.
TEST(StartUp, EverySavedKeyComesBackToItsOwnerOnTheNextStart) {
    MemorySaveStore store;
    // Shipped content replaces the fixture here, because the values below need a camera place {5,
    // 3} and at least seven ending flags to exist.
    Start start(store, test::ShippedContent());
    std::vector<ItemName> items = ItemBox::instance()->GetOwnedItems();
    // Slots 0 and 2 are written next, so a box with fewer than three slots must end the test
    // before the write goes out of range.
    ASSERT_GE(items.size(), 3u);
    items[0] = ItemName::Knife;
    items[2] = ItemName::Rope;
    BoolList ticks = RequiredItemBox::instance()->GetOwnedRequiredItems();
    // Setting indices 0, 2, 4 and so on gives a mixed pattern: a list that came back shifted by
    // one would differ, which a list of equal values could not show.
    for (std::size_t i = 0; i < ticks.size(); i += 2) ticks[i] = true;
    BoolList fieldItems = FieldItemManager::instance()->GetFieldItemsState();
    // Indices 0, 3, 6 and so on are flipped against the start state instead of being set, so the
    // saved list is sure to differ from the default the fallback would leave.
    for (std::size_t i = 0; i < fieldItems.size(); i += 3) fieldItems[i] = !fieldItems[i];
    // Every flag up, so that no event of the restored place runs and changes them.
    BoolList eventFlags(EventManager::instance()->GetEventFlagList().size(), true);
    BoolList endingFlags(EndingManager::instance()->GetEndingFlagList().size(), false);
    // at() throws if the content has too few endings, where operator[] would write past the end.
    endingFlags.at(6) = true;

    CameraController::instance()->SetSceneState(5, 3);
    WorldSaves::SaveSceneState(CameraController::instance()->GetSceneState());
    // SaveOwnedItems takes no argument, so both boxes must hold their new values before it is
    // called.
    ItemBox::instance()->SetOwnedItems(items);
    RequiredItemBox::instance()->SetOwnedRequiredItems(ticks);
    InventorySaves::SaveOwnedItems();
    FieldItemManager::instance()->SetFieldItemsState(fieldItems);
    WorldSaves::SaveFieldItemsState(FieldItemManager::instance()->GetFieldItemsState());
    // From here on the values go straight to the savers and the live managers are not told. If
    // they show up in the managers after the next load, they can only have come from the store.
    EventSaves::SaveEventFlagList(eventFlags);
    // 123.5 has an exact binary form, so the float can be compared with EXPECT_EQ after the round
    // trip.
    WorldSaves::SaveCurrentTime(123.5f);
    EndingSaves::SaveEndingState(endingFlags);
    EndingSaves::SaveSurvivedFlagState(true);
    // Plain auto copies the puzzle data. A reference would follow the puzzle into the next load
    // and the comparison at the end could then prove nothing.
    const auto quiz1 = Quiz1::instance()->GetQuiz1MapData();
    const auto quiz2 = Quiz2::instance()->GetAnswerCells();
    const auto quiz4 = Quiz4::instance()->GetQuiz4Answer();

    start.Load();
    // Three loaded lines and nothing else mean that no fallback ran: the other owners restore
    // their values without a line of their own.
    EXPECT_EQ(start.lines, (Lines{"Quiz1Dataがロードされました", "Quiz2Dataがロードされました",
                                  "Quiz4Dataがロードされました"}));
    EXPECT_EQ(CameraController::instance()->GetSceneState(), (IntList{5, 3}));
    EXPECT_EQ(ItemBox::instance()->GetOwnedItems(), items);
    EXPECT_EQ(RequiredItemBox::instance()->GetOwnedRequiredItems(), ticks);
    EXPECT_EQ(FieldItemManager::instance()->GetFieldItemsState(), fieldItems);
    EXPECT_EQ(EventManager::instance()->GetEventFlagList(), eventFlags);
    EXPECT_EQ(TimeController::instance()->GetCurrentTime(), 123.5f);
    EXPECT_EQ(EndingManager::instance()->GetEndingFlagList(), endingFlags);
    EXPECT_TRUE(EndingManager::instance()->GetSurvivedFlag());
    EXPECT_EQ(Quiz1::instance()->GetQuiz1MapData(), quiz1);
    EXPECT_EQ(Quiz2::instance()->GetAnswerCells(), quiz2);
    EXPECT_EQ(Quiz4::instance()->GetQuiz4Answer(), quiz4);
}

// The two ending keys are read independently. Here the list is stored without its companion, so
// the flags must arrive unchanged while the survived flag falls back to false.
TEST(StartUp, EndingFlagsWithoutSurvivedFlagLoadAsNotSurvived) {
    MemorySaveStore store;
    BoolList flags(10, false);
    flags[2] = true;
    store.Save(SaveKeys::EndingFlagList, flags);
    Start start(store, test::ShippedContent());
    EXPECT_EQ(EndingManager::instance()->GetEndingFlagList(), flags);
    EXPECT_FALSE(EndingManager::instance()->GetSurvivedFlag());
}

// A value that was tampered with or comes from elsewhere is read as missing: the owner keeps its
// start value and the start-up goes on as on a first start, one line before the usual fallback.
TEST(StartUp, UntrustedValuesTakeTheMissingKeyFallback) {
    struct Case {
        std::string_view key;
        SaveValue value;
        std::string reason;
    };
    // Shared by the five list cases: a first number that is too high, a second number that is too
    // high for its place, a negative number, a list that is too short and one that is too long.
    const std::string badPlace = "save: 'SceneState' names a place this world lacks, read as missing";
    // The C++ type of each literal decides the stored kind, so the suffixes matter: 40 is saved as
    // an int and refused although 40.0f is the very start value, while -5.0f has the right kind
    // and fails on its range. NaN needs a case of its own because it compares false with any
    // bound.
    const std::vector<Case> cases = {
        {SaveKeys::SceneState, IntList{10, 0}, badPlace},
        {SaveKeys::SceneState, IntList{2, 4}, badPlace},
        {SaveKeys::SceneState, IntList{-1, 0}, badPlace},
        {SaveKeys::SceneState, IntList{3}, badPlace},
        {SaveKeys::SceneState, IntList{3, 1, 2}, badPlace},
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
        // A new store and scene for each case keep one bad value from showing up in the next.
        MemorySaveStore store;
        store.Save(c.key, c.value);
        Start start(store);
        Lines lines = start.lines;
        auto at = std::find(lines.begin(), lines.end(), c.reason);
        // This must stop the case, since erasing at end() is undefined behaviour.
        ASSERT_NE(at, lines.end());
        // Only one occurrence is removed. What remains must be the exact first-start list, so a
        // reason logged twice, or one that swallows its fallback line, fails the comparison.
        lines.erase(at);
        EXPECT_EQ(lines, kFirstStart);
        EXPECT_EQ(CameraController::instance()->GetSceneState(), (IntList{0, 0}));
        EXPECT_EQ(TimeController::instance()->GetCurrentTime(), 40.0f);
        // A list with one bad number is dropped as a whole: {0, 50} leaves six empty slots, not a
        // half-filled box.
        EXPECT_EQ(ItemBox::instance()->GetOwnedItems(), std::vector<ItemName>(6, ItemName::NONE));
    }
}

// A puzzle is used only whole, sound and accepted by the puzzle; anything else makes a new one that
// replaces every key.
TEST(StartUp, IncompleteMisshapenOrRefusedPuzzlesAreMadeAnew) {
    // A well-shaped 5 x 5 map for the quiz 4 cases, so that each of them fails on its code or its
    // filling numbers and not on the board.
    const IntListList board(5, IntList(5, 1));
    struct Case {
        std::string name;
        std::vector<std::pair<std::string_view, SaveValue>> saved;
        std::string reason;  // empty: no line beyond the usual fallback
        Lines loaded = {};   // the puzzles' "loaded" lines before their fallback
    };
    // Most cases break one rule each. On a 5 x 5 board the indices run from 0 to 4, so the path
    // cell {5, 4} lies outside; 12 in a code is a number but no digit. The map with -1 has the
    // right shape and passes the shape check, so its loaded line appears before the puzzle itself
    // refuses it.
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
        {"quiz 1 with a cost the puzzle has no cell for",
         {{SaveKeys::Quiz1Data, IntListList(5, IntList{1, 2, -1, 4, 5})}, {SaveKeys::Quiz1Answer, 9}},
         "save: 'Quiz1Data' was refused by its puzzle, read as missing",
         {"Quiz1Dataがロードされました"}},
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
        Lines lines = start.lines;
        if (!c.reason.empty()) {
            auto at = std::find(lines.begin(), lines.end(), c.reason);
            ASSERT_NE(at, lines.end());
            lines.erase(at);
        }
        // For a refused puzzle the log holds both the loaded line and the fallback. Only the
        // loaded one is taken out, so the fallback must still stand in its usual place.
        for (const auto& loaded : c.loaded) std::erase(lines, loaded);
        EXPECT_EQ(lines, kFirstStart);
        // Checked for valid and broken cases alike: after the start the store must agree with the
        // live puzzles, so no key of the rejected puzzle may survive beside new ones.
        EXPECT_EQ(store.LoadIntListList(SaveKeys::Quiz1Data), Quiz1::instance()->GetQuiz1MapData());
        EXPECT_EQ(store.LoadStringListList(SaveKeys::Quiz2Data), Quiz2::instance()->GetQuiz2Map());
        EXPECT_EQ(store.LoadIntPairList(SaveKeys::Quiz2AnswerCells),
                  SaveDataManager::_ConvertCellToList(Quiz2::instance()->GetAnswerCells()));
        EXPECT_EQ(store.LoadIntListList(SaveKeys::Quiz4MapData), Quiz4::instance()->GetQuiz4MapData());
    }
}

// Rows that no longer read (a value edited by hand, a half-understood older save) in the real store.
TEST(StartUp, DamagedRowsOnDiskStartLikeAnEmptyStore) {
    TempDir dir;
    auto file = dir.File("save.db");
    {
        // The inner scope destroys the store before the same file is opened directly through
        // sqlite3 below.
        SqliteSaveStore disk(file);
        // The list {1} is only there to create a row for each key; its fit for the key does not
        // matter, because the stored text is overwritten next.
        for (auto key : SaveKeys::playThrough) disk.Save(key, IntList{1});
        disk.Save(SaveKeys::EndingFlagList, BoolList{true});
        disk.Save(SaveKeys::TitleSceneButton, 1);
    }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    // Without a WHERE clause the update hits every row. The text is an array that breaks off, so
    // it cannot be parsed as a value of any kind.
    ASSERT_EQ(sqlite3_exec(db, "UPDATE save SET value = '[1, oops'", nullptr, nullptr, nullptr), SQLITE_OK);
    // The raw connection is closed before the store opens the file again, so the two do not
    // compete for it.
    sqlite3_close(db);
    {
        SqliteSaveStore disk(file);
        Start start(disk);
        // The damaged keys add their own "save: " lines, which are filtered out here; the
        // fallbacks left over must match an empty store's, in the same order.
        EXPECT_EQ(Without(start.lines, "save: "), kFirstStart);
        EXPECT_TRUE(Log::Contains("save: 'SceneState' does not read as int_list, read as missing"));
        SaveStore::CommitOpenStores(false);
        // The damaged rows were replaced by the new play's values.
        EXPECT_EQ(disk.LoadInt(SaveKeys::Quiz1Answer), Quiz1::instance()->GetQuiz1Answer());
    }
}

// The marker must be the int 1. The bool true is refused although it would convert to 1, and an
// empty optional stands for a key that was not saved at all.
TEST(StartUp, BonusModeOnlyWhenTheMarkerIsExactlyOneAndOnlyOnce) {
    struct Case {
        std::optional<SaveValue> marker;
        bool bonus;
    };
    for (const auto& c :
         std::vector<Case>{{std::nullopt, false}, {0, false}, {1, true}, {2, false}, {true, false}}) {
        MemorySaveStore store;
        if (c.marker) store.Save(SaveKeys::TitleSceneButton, *c.marker);
        Start start(store);
        EXPECT_EQ(start.world.Find("OmakeUICanvas")->activeSelf(), c.bonus);
        EXPECT_EQ(start.world.Find("MainUICanvas")->activeSelf(), !c.bonus);
        if (!c.bonus) continue;
        EXPECT_EQ(CameraController::instance()->GetSceneState()[0], 6);
        // The first start uses the marker up by writing 0 over it, which is why the second load
        // over the same store comes up with the main canvas again.
        EXPECT_EQ(store.LoadInt(SaveKeys::TitleSceneButton), 0);
        start.Load();
        EXPECT_TRUE(start.world.Find("MainUICanvas")->activeSelf());
    }
}

TEST(StartUp, ClampsTheResolutionToTenEightyLinesAtThirtyHertz) {
    // Screen is static state, so it is reset before the start to drop what an earlier test set,
    // and again at the end to keep the limits from leaking into later tests.
    Screen::Reset();
    MemorySaveStore store;
    Start start(store);
    EXPECT_EQ(Screen::maxRenderHeight(), 1080);
    EXPECT_EQ(Screen::refreshRate(), 30);
    Screen::Reset();
}

}  // namespace
}  // namespace yuki
