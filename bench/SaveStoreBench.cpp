/*
 * Times a 48-flag list going into and coming back out of a SqliteSaveStore, with a new database in
 * a temp folder for either benchmark. Saving builds a different list each round under one key;
 * loading saves one list first, then reads that key over and over.
 */
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/save/SqliteSaveStore.h"

namespace yuki {
namespace {

// A store in a fresh temp folder, removed afterwards.
class BenchStore {
  public:
    BenchStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "yuki-bench-XXXXXX").string();
        // mkdtemp fills in the X's inside the string itself, so pattern names the real folder only
        // once the call has succeeded.
        if (mkdtemp(pattern.data())) _dir = pattern;
        _store = std::make_unique<SqliteSaveStore>(_dir / "save.db");
    }
    ~BenchStore() {
        // The store goes before the folder that holds its database. The error code keeps a failed
        // removal from throwing out of the destructor.
        _store.reset();
        std::error_code error;
        std::filesystem::remove_all(_dir, error);
    }
    SqliteSaveStore& Store() { return *_store; }

  private:
    std::filesystem::path _dir;
    std::unique_ptr<SqliteSaveStore> _store;
};

// The size of the event flag list, the largest list the game saves often.
BoolList FortyEightFlags(int seed) {
    BoolList flags(48);
    // Seed 0 sets flags 0, 3, 6 and so on, seed 1 sets 2, 5, 8: neighbouring rounds never write
    // equal lists.
    for (int i = 0; i < 48; ++i) flags[static_cast<std::size_t>(i)] = ((i + seed) % 3) == 0;
    return flags;
}

void SaveBoolList48(benchmark::State& state) {
    Log::SetEcho(false);
    BenchStore bench;
    int seed = 0;
    for (auto _ : state) {
        // The list is built inside the timed loop, so its cost is part of the figure.
        bool saved = bench.Store().Save("EventFlagList", FortyEightFlags(seed++));
        benchmark::DoNotOptimize(saved);
        if (!saved) state.SkipWithError("save failed");
    }
}
BENCHMARK(SaveBoolList48)->Unit(benchmark::kMicrosecond);

void LoadBoolList48(benchmark::State& state) {
    Log::SetEcho(false);
    BenchStore bench;
    if (!bench.Store().Save("EventFlagList", FortyEightFlags(0))) state.SkipWithError("save failed");
    for (auto _ : state) {
        auto flags = bench.Store().LoadBoolList("EventFlagList");
        benchmark::DoNotOptimize(flags);
        if (!flags) state.SkipWithError("load failed");
    }
}
BENCHMARK(LoadBoolList48)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace yuki
