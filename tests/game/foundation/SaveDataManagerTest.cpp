#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/save/SqliteSaveStore.h"
#include "game/foundation/SaveDataManager.h"
#include "game/foundation/SaveKeys.h"
#include "tests/support/TempDir.h"

namespace yuki {
namespace {

// The game session's save manager over `store`.
struct Session {
    World world;
    // Points to the component held by the game object; Start does not own it.
    SaveDataManager* save;

    explicit Session(SaveStore& store) {
        Log::Clear();
        save = &GameObject::Create("SaveData").AddComponent<SaveDataManager>();
        save->store = &store;
    }
    // Every key written, as its subsystem would.
    void SaveEveryKey() {
        for (auto key : SaveKeys::playThrough) SaveNow(key, IntList{1});
        SaveNow(SaveKeys::EndingFlagList, BoolList{true});
        SaveNow(SaveKeys::SurvivedFlag, true);
        SaveNow(SaveKeys::TitleSceneButton, 0);
    }
};

TEST(SaveDataManager, RemoveAllDataKeepsWhatOutlivesAPlay) {
    MemorySaveStore store;
    Session session(store);
    session.SaveEveryKey();
    ASSERT_EQ(store.Keys().size(), 17u);

    session.save->RemoveAllData();
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"EndingFlagList", "SurvivedFlag", "TitleSceneButton"}));
    session.save->RemoveAllData();
    EXPECT_EQ(store.Keys().size(), 3u);

    // The ended play's last steps still save; only what outlives a play may be written now.
    session.SaveEveryKey();
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{"EndingFlagList", "SurvivedFlag", "TitleSceneButton"}));
    EXPECT_TRUE(Log::Contains("save: 'CurrentTime' not written: this play has ended"));
}

// The end of a play folds the save's log into its file with that frame's commit: the file alone, without
// its log, holds the ending records as they stood then.
TEST(SaveDataManager, TheEndOfAPlayFoldsTheLogIntoTheFile) {
    TempDir dir;
    SqliteSaveStore store(dir.File("save.db"));
    Session session(store);
    SaveNow(SaveKeys::SceneState, IntList{2, 1});
    SaveStore::CommitOpenStores(false);
    SaveNow(SaveKeys::EndingFlagList, BoolList{true});
    session.save->RemoveAllData();
    SaveStore::CommitOpenStores(false);

    TempDir copy;
    std::filesystem::copy_file(dir.File("save.db"), copy.File("save.db"));
    SqliteSaveStore fileAlone(copy.File("save.db"));
    EXPECT_TRUE(fileAlone.HasKey("EndingFlagList"));
    EXPECT_FALSE(fileAlone.HasKey("SceneState"));
}

TEST(SaveDataManager, CellsConvertInPathOrder) {
    // Cells with unequal numbers, such as {4, 3} and {2, 0}, reveal a swap of the two coordinates
    // that {4, 4} would hide.
    std::deque<Cell> path{Cell{4, 4}, Cell{4, 3}, Cell{2, 0}};
    IntPairList pairs = SaveDataManager::_ConvertCellToList(path);
    EXPECT_EQ(pairs, (IntPairList{{4, 4}, {4, 3}, {2, 0}}));
    // Converting back must give the same path, since saving uses one direction and loading the
    // other.
    EXPECT_EQ(SaveDataManager::_ConvertListToCell(pairs), path);
}

TEST(SaveDataManager, GetAllSavedDataWritesOneLinePerKeyInStoreOrder) {
    MemorySaveStore store;
    store.Save(SaveKeys::CurrentTime, 52.5f);
    store.Save(SaveKeys::SceneState, IntList{2, 1});
    Session session(store);
    session.save->GetAllSavedData();
    EXPECT_EQ(Log::TakeNew(), (std::vector<std::string>{"CurrentTime: 52.5", "SceneState: [2,1]"}));
}

}  // namespace
}  // namespace yuki
