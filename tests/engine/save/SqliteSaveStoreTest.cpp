/*
 * Drives SqliteSaveStore through damaged files, bad rows, full disks and ordinary use, checking
 * both what the store answers and what is in the file. Saves and deletes wait in the store, which
 * answers loads from them, until a commit writes them together; closing the store writes them too.
 * New commits may sit in SQLite's write-ahead log until a checkpoint folds them into the main
 * file. The tests look at the file through a second store, by its raw bytes or through SQLite
 * itself, and count log lines relative to a starting point, since the log is shared.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <random>

#include "engine/core/Log.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/save/SqliteSaveStore.h"
#include "tests/support/TempDir.h"

namespace yuki {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Seeded, so a failing run can be repeated with the same bytes; different seeds keep two damaged
// files apart.
std::string Garbage(std::size_t size, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes) c = static_cast<char>(random());
    return bytes;
}

// Overwrites `file` from `offset` to its end with random bytes.
void Scribble(const fs::path& file, std::size_t offset) {
    // The size stays the same, so the damage is in the content and not a shortened file. An offset
    // at or past the end fails the test instead of leaving the file undamaged unnoticed.
    std::string bytes = ReadBytes(file);
    ASSERT_LT(offset, bytes.size());
    bytes.replace(offset, bytes.size() - offset, Garbage(bytes.size() - offset, 7));
    WriteBytes(file, bytes);
}

void RunSql(const fs::path& file, const char* sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int code = sqlite3_exec(db, sql, nullptr, nullptr, &error);
    // The message is copied and the connection closed before the assert, which returns from here
    // on failure and would leak both.
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(code, SQLITE_OK) << message;
}

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The store files set aside, without their -wal and -shm.
std::vector<fs::path> AsideFiles(const TempDir& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir.path())) {
        std::string name = entry.path().filename().string();
        if (name.rfind("save.db.broken-", 0) != 0 || EndsWith(name, "-wal") || EndsWith(name, "-shm"))
            continue;
        found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// A store file with a few keys in it, closed again.
void MakeStore(const fs::path& file) {
    // No Commit here: closing the store at the end of the function writes the saves and, with the
    // last connection gone, folds the log into the file.
    SqliteSaveStore store(file);
    ASSERT_TRUE(store.Save("SceneState", IntList{3, 1}));
    ASSERT_TRUE(store.Save("EventFlagList", BoolList(48, true)));
    ASSERT_TRUE(store.Save("CurrentTime", 212.5f));
}

struct Damage {
    std::string name;
    std::function<void(const fs::path&)> apply;
};

// GoogleTest finds this by its name and argument type and prints the name instead of the raw bytes
// of the struct.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

std::vector<Damage> Damages() {
    // Scribbling from byte 100 keeps SQLite's 100-byte header, so the file still looks like a
    // database at first; from 4096 more of the start is kept as well. The names become test names
    // and may hold only letters, digits and underscores.
    return {
        {"GarbageOverWholeFile", [](const fs::path& f) { WriteBytes(f, Garbage(fs::file_size(f), 1)); }},
        {"GarbageAfterHeader", [](const fs::path& f) { Scribble(f, 100); }},
        {"GarbageOverTablePages", [](const fs::path& f) { Scribble(f, 4096); }},
        {"ShortTextFile", [](const fs::path& f) { WriteBytes(f, "this is not a save\n"); }},
        {"OtherTableLayout",
         [](const fs::path& f) {
             // The old file goes first, or CREATE TABLE would find a table of that name. What is
             // built is a working SQLite database; only its layout, which lacks the type column,
             // makes it unusable as a store.
             fs::remove(f);
             RunSql(
                 f,
                 "CREATE TABLE save (key TEXT PRIMARY KEY, value TEXT); INSERT INTO save VALUES ('a', '1');");
         }},
        {"TableWithoutRowids",
         [](const fs::path& f) {
             fs::remove(f);
             // The columns and the row are what the store expects; the missing rowids alone have
             // to get the file set aside.
             RunSql(f,
                    "CREATE TABLE save (key TEXT PRIMARY KEY, type TEXT, value TEXT) WITHOUT ROWID;"
                    "INSERT INTO save VALUES ('a', 'int', '1');");
         }},
    };
}

class DamagedFile : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedFile, IsKeptAsideAndFreshStoreWorks) {
    TempDir dir;
    fs::path file = dir.File("save.db");
    MakeStore(file);
    // Had a log been left, part of the save would lie outside the file about to be damaged.
    ASSERT_FALSE(fs::exists(dir.File("save.db-wal")));
    GetParam().apply(file);
    std::string damagedBytes = ReadBytes(file);

    std::size_t linesBefore = Log::Lines().size();
    {
        SqliteSaveStore store(file);
        ASSERT_TRUE(store.isOpen());
        EXPECT_EQ(Log::Lines().size(), linesBefore + 1);
        EXPECT_NE(Log::Lines().back().text.find("kept as"), std::string::npos);
        EXPECT_TRUE(store.Keys().empty());
        EXPECT_FALSE(store.HasKey("SceneState"));
        ASSERT_TRUE(store.Save("SceneState", IntList{0, 0}));
    }
    auto aside = AsideFiles(dir);
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_TRUE(ReadBytes(aside[0]) == damagedBytes) << "the file set aside was changed";

    SqliteSaveStore reopened(file);
    EXPECT_EQ(reopened.LoadIntList("SceneState"), std::optional<IntList>(IntList{0, 0}));
    EXPECT_EQ(AsideFiles(dir).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedFile, ::testing::ValuesIn(Damages()),
                         [](const auto& info) { return info.param.name; });

TEST(SqliteSaveStore, StaleWriteAheadLogGoesAsideWithItsFile) {
    TempDir dir;
    fs::path file = dir.File("save.db");
    MakeStore(file);
    WriteBytes(file, Garbage(fs::file_size(file), 2));
    std::string wal = Garbage(8192, 3);
    WriteBytes(dir.File("save.db-wal"), wal);

    SqliteSaveStore store(file);
    ASSERT_TRUE(store.isOpen());
    EXPECT_TRUE(store.Keys().empty());
    auto aside = AsideFiles(dir);
    ASSERT_EQ(aside.size(), 1u);
    fs::path asideWal = aside[0].string() + "-wal";
    ASSERT_TRUE(fs::exists(asideWal));
    EXPECT_TRUE(ReadBytes(asideWal) == wal) << "the log set aside was changed";
    // The open store may have made a log of its own under this name, so the file may exist as long
    // as it is not the old one.
    EXPECT_FALSE(fs::exists(dir.File("save.db-wal")) && ReadBytes(dir.File("save.db-wal")) == wal);
}

TEST(SqliteSaveStore, SecondDamagedFileDoesNotReplaceTheFirstAside) {
    TempDir dir;
    fs::path file = dir.File("save.db");
    // Seeds 0 and 1 give two different files, and the second overwrites the fresh store of the
    // first round. Both files set aside have to survive under names of their own.
    for (unsigned round = 0; round < 2; ++round) {
        WriteBytes(file, Garbage(4096, round));
        SqliteSaveStore store(file);
        ASSERT_TRUE(store.isOpen());
    }
    auto aside = AsideFiles(dir);
    ASSERT_EQ(aside.size(), 2u);
    EXPECT_FALSE(ReadBytes(aside[0]) == ReadBytes(aside[1]));
}

struct BadRow {
    const char* key;
    const char* type;
    const char* json;
};

TEST(SqliteSaveStore, RowThatDoesNotMatchItsTypeReadsMissingWithOneLogLine) {
    // Most rows are valid JSON of the wrong shape or range. 2147483648 is one above the largest
    // 32-bit int, -2147483649 one below the smallest, and 1e300 is far above a float's limit of
    // about 3.4e38.
    const std::vector<BadRow> rows = {
        {"unknown type", "vector3", "[1,2,3]"},
        {"malformed", "int_list", "[1, 2"},
        {"empty text", "string", ""},
        {"fraction as int", "int", "3.5"},
        {"int too big", "int", "2147483648"},
        {"int too small", "int", "-2147483649"},
        {"bool as int", "int", "true"},
        {"pair of three", "int_pair_list", "[[1,2,3]]"},
        {"number among bools", "bool_list", "[true, 1]"},
        {"ragged grid", "int_list_list", "[[1], 2]"},
        {"number in names", "string_list_list", "[[\"a\", 3]]"},
        {"word as float", "float", "\"fast\""},
        {"float too big", "float", "1e300"},
        {"object as array", "int_array", "{\"a\": 1}"},
    };
    TempDir dir;
    fs::path file = dir.File("save.db");
    { SqliteSaveStore create(file); }
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* insert = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(db, "INSERT INTO save VALUES (?1, ?2, ?3)", -1, &insert, nullptr),
              SQLITE_OK);
    for (const auto& row : rows) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying, which holds here because
        // the strings are literals and outlive the statement.
        sqlite3_bind_text(insert, 1, row.key, -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 2, row.type, -1, SQLITE_STATIC);
        sqlite3_bind_text(insert, 3, row.json, -1, SQLITE_STATIC);
        EXPECT_EQ(sqlite3_step(insert), SQLITE_DONE);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    sqlite3_close(db);

    SqliteSaveStore store(file);
    ASSERT_TRUE(store.isOpen());
    EXPECT_TRUE(AsideFiles(dir).empty());
    for (const auto& row : rows) {
        // A row that cannot be read still counts as a key, and it does not condemn the file:
        // nothing was set aside. Each load logs its own line, so Load and then LoadIntList make
        // two.
        EXPECT_TRUE(store.HasKey(row.key)) << row.key;
        std::size_t linesBefore = Log::Lines().size();
        EXPECT_FALSE(store.Load(row.key).has_value()) << row.key;
        EXPECT_EQ(Log::Lines().size(), linesBefore + 1) << row.key;
        EXPECT_FALSE(store.LoadIntList(row.key).has_value()) << row.key;
        EXPECT_EQ(Log::Lines().size(), linesBefore + 2) << row.key;
    }
}

TEST(SqliteSaveStore, KeysAndValuesAreBoundNotSpliced) {
    TempDir dir;
    SqliteSaveStore store(dir.File("save.db"));
    // Pasted into the SQL, the quote would end the string and the rest would run as a statement;
    // bound, it is just text.
    const std::string key = "x'); DROP TABLE save; --";
    ASSERT_TRUE(store.Save(key, std::string("'; DELETE FROM save; --")));
    ASSERT_TRUE(store.Save("other", std::int32_t{5}));
    EXPECT_EQ(store.LoadString(key), std::optional<std::string>("'; DELETE FROM save; --"));
    EXPECT_EQ(store.Keys(), (std::vector<std::string>{key, "other"}));
}

// The browser host copies the file out after each commit: it hears of every commit that landed, the
// file already holding it, once for all the saves and deletes in it, and of nothing that failed.
TEST(SqliteSaveStore, CommitListenerHearsEachLandedCommitOnce) {
    TempDir dir;
    SqliteSaveStore store(dir.File("save.db"));
    std::vector<std::vector<std::string>> heard;
    // The listener opens a second store on the same file, so it records what is already committed
    // and not what the first store has waiting.
    store.SetCommitListener([&] { heard.push_back(SqliteSaveStore(dir.File("save.db")).Keys()); });
    ASSERT_TRUE(store.Save("a", std::int32_t{1}));
    ASSERT_TRUE(store.Save("b", std::int32_t{2}));
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(store.Commit());
    store.Delete("a");
    EXPECT_TRUE(store.Commit());
    // Nothing is waiting for this commit; it succeeds without telling the listener, which is why
    // three commits leave two entries.
    EXPECT_TRUE(store.Commit());
    EXPECT_EQ(heard, (std::vector<std::vector<std::string>>{{"a", "b"}, {"b"}}));

    // A path below a regular file cannot be opened, so this store has no commit that could land.
    fs::path blocker = dir.File("not a folder");
    WriteBytes(blocker, "");
    SqliteSaveStore broken(blocker / "save.db");
    int brokenHeard = 0;
    broken.SetCommitListener([&] { ++brokenHeard; });
    EXPECT_FALSE(broken.Save("a", std::int32_t{1}));
    broken.Delete("a");
    broken.Commit();
    EXPECT_EQ(brokenHeard, 0);
}

// Saves wait for their commit, the loads answering them meanwhile; the file takes them all at once, and
// keys keep the order they would have had with every save written at once (the memory store's).
TEST(SqliteSaveStore, SavesWaitForTheCommitAndLandTogetherInTheirOrder) {
    TempDir dir;
    fs::path file = dir.File("save.db");
    SqliteSaveStore store(file);
    MemorySaveStore model;
    std::mt19937 random(24);
    const std::vector<std::string> names = {"a", "b", "c", "d", "e"};
    for (int step = 0; step < 400; ++step) {
        // Five names over 400 steps mean that keys are often overwritten, deleted and added again,
        // which is where the order could drift from the memory store's.
        const std::string& key = names[random() % names.size()];
        if (random() % 3 == 0) {
            store.Delete(key);
            model.Delete(key);
        } else {
            auto value = static_cast<std::int32_t>(step);
            ASSERT_TRUE(store.Save(key, value));
            ASSERT_TRUE(model.Save(key, value));
        }
        ASSERT_EQ(store.Keys(), model.Keys()) << "step " << step;
        for (const auto& name : names) ASSERT_EQ(store.Load(name), model.Load(name)) << name;
        // About one step in seven commits, so the waiting changes pile up to different depths.
        if (random() % 7 != 0) continue;
        std::vector<std::string> before = SqliteSaveStore(file).Keys();
        ASSERT_TRUE(store.Commit());
        SqliteSaveStore reader(file);
        EXPECT_EQ(reader.Keys(), model.Keys()) << "step " << step << ", before: " << before.size();
        for (const auto& name : names) ASSERT_EQ(reader.Load(name), model.Load(name)) << name;
    }
}

TEST(SqliteSaveStore, NothingIsInTheFileBeforeItsCommit) {
    TempDir dir;
    fs::path file = dir.File("save.db");
    SqliteSaveStore store(file);
    ASSERT_TRUE(store.Save("part", std::int32_t{1}));
    ASSERT_TRUE(store.Save("product", std::int32_t{2}));
    EXPECT_TRUE(SqliteSaveStore(file).Keys().empty());
    EXPECT_EQ(store.pendingCount(), 2u);
    SaveStore::CommitOpenStores(false);
    EXPECT_EQ(store.pendingCount(), 0u);
    EXPECT_EQ(SqliteSaveStore(file).Keys(), (std::vector<std::string>{"part", "product"}));
}

// At a scene change the log is folded into the file: the file alone, without its log, holds the
// save as it was then.
TEST(SqliteSaveStore, SceneChangeFoldsTheLogIntoTheFile) {
    TempDir dir;
    fs::path file = dir.File("save.db");
    SqliteSaveStore store(file);
    ASSERT_TRUE(store.Save("SceneState", IntList{3, 1}));
    SaveStore::CommitOpenStores(false);
    // 97 is folded into the file by the scene change; 119 is committed after it and stays in the
    // log. The copy is made while the store is still open, and into another folder, so no log
    // comes with it and it must read 97.
    ASSERT_TRUE(store.Save("CurrentTime", 97.0f));
    SaveStore::CommitOpenStores(true);
    ASSERT_TRUE(store.Save("CurrentTime", 119.0f));
    SaveStore::CommitOpenStores(false);

    TempDir copy;
    fs::copy_file(file, copy.File("save.db"));
    SqliteSaveStore fileAlone(copy.File("save.db"));
    EXPECT_EQ(fileAlone.LoadIntList("SceneState"), std::optional<IntList>(IntList{3, 1}));
    EXPECT_EQ(fileAlone.LoadFloat("CurrentTime"), std::optional<float>(97.0f));
}

// The end of a day asks for the same before the frame's commit.
TEST(SqliteSaveStore, RequestedCheckpointFoldsTheLogWithTheNextCommit) {
    TempDir dir;
    fs::path file = dir.File("save.db");
    SqliteSaveStore store(file);
    ASSERT_TRUE(store.Save("EndingFlagList", BoolList{true, false}));
    store.RequestCheckpoint();
    // The argument false asks for no fold, so the log can only be folded because of the request.
    SaveStore::CommitOpenStores(false);

    TempDir copy;
    fs::copy_file(file, copy.File("save.db"));
    EXPECT_EQ(SqliteSaveStore(copy.File("save.db")).LoadBoolList("EndingFlagList"),
              std::optional<BoolList>(BoolList{true, false}));
}

TEST(SqliteSaveStore, UnopenableFolderFailsWithoutThrowingOrTouchingFiles) {
    TempDir dir;
    fs::path blocker = dir.File("not a folder");
    WriteBytes(blocker, "keep me");
    std::size_t linesBefore = Log::Lines().size();
    SqliteSaveStore store(blocker / "save.db");
    EXPECT_FALSE(store.isOpen());
    EXPECT_EQ(Log::Lines().size(), linesBefore + 1);
    // Without an open file a save is refused at once; a store that is open but cannot write
    // accepts it and fails at the commit instead.
    EXPECT_FALSE(store.Save("a", std::int32_t{1}));
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_FALSE(store.Load("a").has_value());
    EXPECT_TRUE(store.Keys().empty());
    store.Delete("a");
    EXPECT_EQ(ReadBytes(blocker), "keep me");
}

TEST(SqliteSaveStore, EmptyFileIsAFreshStoreNotDamage) {
    TempDir dir;
    fs::path file = dir.File("save.db");
    // SQLite takes a file of zero length for a new database, so there is nothing here to set
    // aside.
    WriteBytes(file, "");
    SqliteSaveStore store(file);
    ASSERT_TRUE(store.isOpen());
    EXPECT_TRUE(AsideFiles(dir).empty());
    EXPECT_TRUE(store.Save("a", true));
}

}  // namespace
}  // namespace yuki

namespace yuki {
namespace {

// Runs `steps` in a child process whose files may grow to `limit` bytes (at most `ceiling`, to which the
// child may lift it), as on a full disk, and answers the code `steps` returns (100 if the child died).
int InChildWithFileLimit(rlim_t limit, rlim_t ceiling, const std::function<int()>& steps) {
    pid_t child = fork();
    if (child != 0) {
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : 100;
    }
    // By default SIGXFSZ ends a process that writes past the limit. Ignored, the write fails with
    // an error instead, as it does on a full disk, and the store has to handle it.
    signal(SIGXFSZ, SIG_IGN);
    rlimit cap{limit, ceiling};
    setrlimit(RLIMIT_FSIZE, &cap);
    Log::SetEcho(false);
    // _exit leaves out the destructors and exit handlers copied from the parent, which still needs
    // its temporary folder and test state.
    _exit(steps());
}

// In a child process whose files may not grow past `limit` bytes, as on a full disk: opens the store
// and answers 0 when it reads the saved value and refuses a save; a code naming the first failure else.
int ChildOnFullDisk(const fs::path& file, rlim_t limit) {
    return InChildWithFileLimit(limit, limit, [&] {
        SqliteSaveStore store(file);
        if (!store.isOpen()) return 1;
        if (!store.isReadOnly()) return 2;
        if (store.LoadInt("kept") != 7) return 3;
        // Save succeeds because the value is only kept in memory; the commit is what fails.
        if (!store.Save("kept", std::int32_t{8}) || store.Commit()) return 4;
        // Owed, so the game goes on with what the player did.
        if (store.LoadInt("kept") != 8) return 5;
        return 0;
    });
}

TEST(SqliteSaveStore, SaveThatCannotBeWrittenIsStillRead) {
    TempDir dir;
    fs::path file = dir.File("save.db");
    {
        SqliteSaveStore store(file);
        ASSERT_TRUE(store.Save("kept", std::int32_t{7}));
    }
    std::string before = ReadBytes(file);
    EXPECT_EQ(ChildOnFullDisk(file, before.size()), 0);
    EXPECT_EQ(ReadBytes(file), before);
    SqliteSaveStore store(file);
    EXPECT_FALSE(store.isReadOnly());
    // The child's 8 was never committed, so the old 7 is what is left.
    EXPECT_EQ(store.LoadInt("kept"), 7);
    EXPECT_TRUE(AsideFiles(dir).empty());
}

}  // namespace
}  // namespace yuki

namespace yuki {
namespace {

// In a child process whose files may grow to `limit` bytes until it lifts the limit, as a disk that is
// full and then has room again: a commit that does not fit stays owed and lands with the next one.
// Answers 0 when it all went so; a code naming the first step that did not.
int ChildOnDiskThatFillsAndEmpties(const fs::path& file, rlim_t limit) {
    return InChildWithFileLimit(limit, RLIM_INFINITY, [&] {
        SqliteSaveStore store(file);
        if (!store.isOpen() || store.isReadOnly()) return 1;
        if (!store.Save("CurrentTime", 97.0f) || !store.Commit()) return 2;
        std::size_t lines = Log::Lines().size();
        // Each name is 9 bytes in UTF-8 and 11 with its quotes, so the list needs at least 44000
        // bytes against the 40000 that the test passes as the limit.
        if (!store.Save("OwnedItems", StringList(4000, "釣り竿")) || !store.Save("CurrentTime", 119.0f))
            return 3;
        if (store.Commit()) return 4;
        if (Log::Lines().size() != lines + 2) return 5;
        if (store.LoadFloat("CurrentTime") != 119.0f || store.pendingCount() != 2) return 6;
        // Owed saves alone are not tried again at every frame.
        SaveStore::CommitOpenStores(false);
        if (Log::Lines().size() != lines + 2) return 7;
        rlimit room{RLIM_INFINITY, RLIM_INFINITY};
        // Possible only because the ceiling was left unlimited; a process may raise its own limit
        // no further than that.
        setrlimit(RLIMIT_FSIZE, &room);
        // A new save is what makes CommitOpenStores try again, and the two owed ones go with it.
        if (!store.Save("SceneState", IntList{1, 2})) return 8;
        SaveStore::CommitOpenStores(false);
        if (store.pendingCount() != 0) return 9;
        return 0;
    });
}

TEST(SqliteSaveStore, SaveThatFailedIsWrittenWithTheNextCommit) {
    TempDir dir;
    fs::path file = dir.File("save.db");
    { SqliteSaveStore create(file); }
    ASSERT_EQ(ChildOnDiskThatFillsAndEmpties(file, 40000), 0);
    SqliteSaveStore store(file);
    EXPECT_EQ(store.LoadFloat("CurrentTime"), std::optional<float>(119.0f));
    EXPECT_EQ(store.LoadStringList("OwnedItems"), std::optional<StringList>(StringList(4000, "釣り竿")));
    EXPECT_EQ(store.LoadIntList("SceneState"), std::optional<IntList>(IntList{1, 2}));
}

}  // namespace
}  // namespace yuki
