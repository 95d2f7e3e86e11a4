// One SaveEventFlagList through the game's save path (the events' part hands its list to the save manager,
// the codec writes JSON, the SQLite store commits), against a bare SQLite upsert of the same bytes into the
// same table with the same journal and sync settings.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/save/SaveCodec.h"
#include "engine/save/SqliteSaveStore.h"
#include "game/events/EventSaves.h"
#include "game/foundation/SaveDataManager.h"
#include "tests/support/TempDir.h"

namespace yuki {
namespace {

// The event flag list of a play a little way in: one flag per event record.
BoolList EventFlags(int round) {
    BoolList flags(49);
    for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = (i + static_cast<std::size_t>(round)) % 5 == 0;
    return flags;
}

void SaveEventFlagList(benchmark::State& state) {
    Log::SetEcho(false);
    TempDir folder;
    SqliteSaveStore store(folder.File("save.db"));
    World world;
    auto& save = GameObject::Create("SaveData").AddComponent<SaveDataManager>();
    save.store = &store;
    int round = 0;
    for (auto _ : state) {
        EventSaves::SaveEventFlagList(EventFlags(round));
        ++round;
    }
    if (store.LoadBoolList("EventFlagList") != EventFlags(round - 1)) state.SkipWithError("not saved");
}
BENCHMARK(SaveEventFlagList)->Unit(benchmark::kMicrosecond);

// The same rows with nothing of the game in between: one prepared upsert, bound and stepped.
void BareSqliteUpsert(benchmark::State& state) {
    TempDir folder;
    sqlite3* db = nullptr;
    sqlite3_open_v2(folder.File("save.db").c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=FULL", nullptr, nullptr, nullptr);
    sqlite3_exec(db,
                 "CREATE TABLE save (key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value TEXT NOT NULL)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO save (key, type, value) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value",
                       -1, &upsert, nullptr);
    std::string rows[2] = {*SaveCodec::Encode(EventFlags(0)), *SaveCodec::Encode(EventFlags(1))};
    int round = 0;
    for (auto _ : state) {
        const std::string& json = rows[round++ % 2];
        sqlite3_bind_text(upsert, 1, "EventFlagList", -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, "bool_list", -1, SQLITE_STATIC);
        sqlite3_bind_text(upsert, 3, json.data(), static_cast<int>(json.size()), SQLITE_STATIC);
        if (sqlite3_step(upsert) != SQLITE_DONE) state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_reset(upsert);
    }
    sqlite3_finalize(upsert);
    sqlite3_close(db);
}
BENCHMARK(BareSqliteUpsert)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace yuki
