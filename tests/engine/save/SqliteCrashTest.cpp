/*
 * Kills a process in the middle of writing a SQLite save and checks that the file holds one whole
 * commit. A forked child writes numbered generations over five keys and commits each; the parent
 * waits for the first commit, sleeps for a random moment, sends SIGKILL and reopens the file. Each
 * round goes on from the generation it found, so the same file goes through six kills.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <random>
#include <thread>

#include "engine/save/SqliteSaveStore.h"
#include "tests/support/TempDir.h"

namespace yuki {
namespace {

// Each value repeats its generation in every element, so a value that was only partly written, or
// mixed from two saves, shows up as inconsistent.
const std::vector<std::string> keys = {"grid", "names", "path", "flags", "clock"};

SaveValue ValueFor(const std::string& key, int generation) {
    if (key == "grid") return IntListList(24, IntList(24, generation));
    if (key == "names") return StringList(200, "世代" + std::to_string(generation));
    if (key == "path") return IntPairList(300, IntPair{generation, -generation});
    if (key == "flags") return IntList(500, generation);
    return static_cast<float>(generation);
}

// The generation a loaded value was written in, or -1 when it is no value ValueFor makes.
int GenerationOf(const std::string& key, const std::optional<SaveValue>& value) {
    // Takes a candidate generation from the first element only, then rebuilds the whole value for
    // it and compares. A grid that starts with 7 but has a 6 further on gives -1.
    if (!value) return -1;
    int generation = -1;
    if (key == "clock") {
        auto* f = std::get_if<float>(&*value);
        if (f) generation = static_cast<int>(*f);
    } else if (key == "grid") {
        auto* grid = std::get_if<IntListList>(&*value);
        if (grid && !grid->empty() && !(*grid)[0].empty()) generation = (*grid)[0][0];
    } else if (key == "names") {
        auto* names = std::get_if<StringList>(&*value);
        // The two characters before the number take three bytes each in UTF-8, so the digits start
        // at byte 6.
        if (names && !names->empty() && names->front().size() > 6) {
            const std::string& first = names->front();
            std::from_chars(first.data() + 6, first.data() + first.size(), generation);
        }
    } else if (key == "path") {
        auto* path = std::get_if<IntPairList>(&*value);
        if (path && !path->empty()) generation = path->front()[0];
    } else {
        auto* flags = std::get_if<IntList>(&*value);
        if (flags && !flags->empty()) generation = flags->front();
    }
    if (generation < 0) return -1;
    return *value == ValueFor(key, generation) ? generation : -1;
}

// In the child: saves every key, generation after generation, each generation one commit (as one frame's
// action), until killed. Never returns.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& file, int firstGeneration, int readyPipe) {
    // The child opens its own store, because a SQLite connection must not be carried across a
    // fork. Its exit codes name the step that failed, and _exit keeps it from running the test
    // program's own exit handlers.
    SqliteSaveStore store(file);
    for (int generation = firstGeneration;; ++generation) {
        for (const auto& key : keys) {
            if (!store.Save(key, ValueFor(key, generation))) _exit(3);
        }
        if (!store.Commit()) _exit(5);
        if (generation == firstGeneration && write(readyPipe, "r", 1) != 1) _exit(4);
    }
}

std::vector<int> Generations(const std::filesystem::path& file) {
    SqliteSaveStore store(file);
    EXPECT_TRUE(store.isOpen());
    std::vector<int> generations;
    for (const auto& key : keys) generations.push_back(GenerationOf(key, store.Load(key)));
    return generations;
}

// A generation's saves commit together, so after a kill every key holds the same one.
void ExpectOneGeneration(const std::vector<int>& generations) {
    for (std::size_t i = 0; i < generations.size(); ++i) {
        ASSERT_GE(generations[i], 0) << keys[i] << " holds a value no save wrote";
        EXPECT_EQ(generations[i], generations[0]) << keys[i];
    }
}

TEST(SqliteSaveStoreCrash, KilledMidBurstLeavesTheWholeOldOrNewBurst) {
    TempDir dir;
    auto file = dir.File("save.db");
    {
        SqliteSaveStore store(file);
        for (const auto& key : keys) ASSERT_TRUE(store.Save(key, ValueFor(key, 0)));
        ASSERT_TRUE(store.Commit());
    }
    std::mt19937 random(20261223);
    std::uniform_int_distribution<int> delayMs(0, 40);
    int nextGeneration = 1;
    for (int round = 0; round < 6; ++round) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            close(ready[0]);
            SaveUntilKilled(file, nextGeneration, ready[1]);
        }
        // With the parent's copy of the write end closed, a child that dies early makes the read
        // below return 0 instead of waiting for ever.
        close(ready[1]);
        char byte = 0;
        ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the child stopped before its first burst";
        close(ready[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended on its own: " << status;

        auto generations = Generations(file);
        ExpectOneGeneration(generations);
        // Suppose the child began at 8 and died while writing 12: the file must hold 11, or 12 if
        // that commit landed. Anything below 8 would mean that a commit already reported through
        // the pipe was lost.
        ASSERT_GE(generations[0], nextGeneration) << "the child's first burst was lost";
        nextGeneration = generations[0] + 1;
    }
    // A kill must not make the store take its file for damaged and set it aside.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".broken-"), std::string::npos) << entry.path();
    }
}

}  // namespace
}  // namespace yuki
