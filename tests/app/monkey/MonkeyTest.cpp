/*
 * Runs the random player over the shipped game content and fails with its report when a play turns
 * up a fault. Each run builds a new player from a seed and the lead-in chosen for that seed, calls
 * Play, then prints the figures. Short plays over fixed seeds run by default, while the long run
 * needs an environment variable naming its seeds. Two further tests guard what a replay rests on:
 * that a seed repeats its steps, and that scripts are spelled out into the right commands.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

#include "tests/app/monkey/LeadIn.h"
#include "tests/app/monkey/MonkeyPlayer.h"
#include "tests/support/ShippedContent.h"

namespace yuki {
namespace {

using test::ShippedContent;

int EnvNumber(const char* name, int fallback) {
    const char* text = std::getenv(name);
    // An empty variable counts as unset. Text that does not start with a number becomes 0 through
    // atoi, not the fallback.
    return text && *text ? std::atoi(text) : fallback;
}

// Even seeds start part way into one of the scripted plays (YUKI_MONKEY_SCENARIOS names another
// folder of them), so that the monkey also reaches what random taps alone never open.
std::vector<std::string> LeadInFor(std::uint64_t seed) {
    // Read once per process, on the first call, so a folder set in the environment after that has
    // no effect.
    static const auto plays = [] {
        const char* folder = std::getenv("YUKI_MONKEY_SCENARIOS");
        return ScenarioPlays(folder && *folder ? folder : YUKI_SCENARIO_DIR);
    }();
    // Halving the seed lets successive even seeds walk through the plays: with three plays, seeds
    // 2, 4 and 6 take indexes 1, 2 and 0.
    if (seed % 2 != 0 || plays.empty()) return {};
    const auto& play = plays[(seed / 2) % plays.size()];
    // The cut has its own generator, seeded alike, so a seed gives the same lead-in each time as
    // long as the scripts stay the same. Both bounds are included: the lead-in may be empty or the
    // whole play.
    std::mt19937_64 cut(seed);
    auto length = std::uniform_int_distribution<std::size_t>(0, play.size())(cut);
    return {play.begin(), play.begin() + static_cast<std::ptrdiff_t>(length)};
}

// The scenes are a bit mask printed in hex: scenes 0 and 2 show as 5. The stream is set back to
// decimal for whatever prints next.
void PrintFigures(std::uint64_t seed, const MonkeyFigures& f) {
    std::cout << "seed " << seed << ": " << f.leadInCommands << " scripted commands, " << f.steps
              << " steps, " << f.taps << " taps, " << f.restarts << " restarts (" << f.reloadsCompared
              << " compared), " << f.gameLoads << " game scene loads, " << f.endings
              << " ending screens, clock up to " << f.latestClock << ", scenes seen " << std::hex
              << f.scenesSeen << std::dec << std::endl;
}

// A short random play per seed, in every build.
class MonkeyPlay : public ::testing::TestWithParam<int> {};

TEST_P(MonkeyPlay, NeverBreaksTheGame) {
    MonkeyPlayer player(ShippedContent(), GetParam(), LeadInFor(GetParam()));
    auto fault = player.Play(EnvNumber("YUKI_MONKEY_STEPS", 300));
    PrintFigures(GetParam(), player.figures());
    // The message is evaluated only when the expectation fails, so an empty fault is never
    // dereferenced.
    EXPECT_FALSE(fault) << *fault;
}

// The range's end is left out: seeds 1 to 6 run, of which 2, 4 and 6 may get a lead-in.
INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyPlay, ::testing::Range(1, 7));

// Both plays share one process, so this holds only if building a player resets the random state
// the first one left behind. Seed 11 is odd, so no script takes part.
TEST(Monkey, ASeedPlaysTheSameStepsAgain) {
    auto stepsOf = [](std::uint64_t seed) {
        MonkeyPlayer player(ShippedContent(), seed, LeadInFor(seed));
        player.Play(80);
        return player.steps();
    };
    EXPECT_EQ(stepsOf(11), stepsOf(11));
}

// A lead-in is the play as the session plays it: a stretch included TIMES over is there TIMES over, and a
// script that cannot be read stops the run instead of making the play silently shorter.
TEST(Monkey, LeadInsSpellOutIncludesAsTheSessionPlaysThem) {
    namespace fs = std::filesystem;
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / ("yuki-lead-in-" + std::to_string(::getpid()));
    fs::create_directories(folder / "steps");
    auto write = [](const fs::path& path, const char* text) { std::ofstream(path) << text; };
    write(folder / "steps" / "walk.inc", "tap a\n# there and back\nexpect state clock == 10\nadvance 1\n");
    write(folder / "play.txt", "include steps/walk.inc 3\ntap b\nquit\n");
    auto plays = ScenarioPlays(folder);
    ASSERT_EQ(plays.size(), 1u);
    // The comment and the expect line drop out, quit turns into restart, and three rounds of two
    // commands plus the last two make eight.
    EXPECT_EQ(plays[0], (std::vector<std::string>{"tap a", "advance 1", "tap a", "advance 1", "tap a",
                                                  "advance 1", "tap b", "restart"}));
    write(folder / "typo.txt", "include steps/wlak.inc\n");
    EXPECT_THROW(ScenarioPlays(folder), std::runtime_error);
    fs::remove_all(folder);
}

// The long run, by hand: YUKI_MONKEY_SEEDS=FIRST[-LAST] YUKI_MONKEY_STEPS=N.
TEST(Monkey, LongRun) {
    const char* seeds = std::getenv("YUKI_MONKEY_SEEDS");
    if (!seeds || !*seeds) GTEST_SKIP() << "set YUKI_MONKEY_SEEDS=FIRST[-LAST] to run";
    std::string range(seeds);
    auto dash = range.find('-');
    // "5-8" gives 5 and 8. Without a dash, substr takes the whole text and the range is that one
    // seed.
    std::uint64_t first = std::stoull(range.substr(0, dash));
    std::uint64_t last = dash == std::string::npos ? first : std::stoull(range.substr(dash + 1));
    int steps = EnvNumber("YUKI_MONKEY_STEPS", 2000);
    MonkeyFigures total;
    for (std::uint64_t seed = first; seed <= last; ++seed) {
        MonkeyPlayer player(ShippedContent(), seed, LeadInFor(seed));
        auto fault = player.Play(steps);
        PrintFigures(seed, player.figures());
        const MonkeyFigures& f = player.figures();
        total.steps += f.steps;
        total.taps += f.taps;
        total.leadInCommands += f.leadInCommands;
        total.restarts += f.restarts;
        total.reloadsCompared += f.reloadsCompared;
        total.gameLoads += f.gameLoads;
        total.endings += f.endings;
        // Counts add up over the seeds, but the clock keeps its highest value and the scene masks
        // are joined: 5 and 2 give 7.
        total.latestClock = std::max(total.latestClock, f.latestClock);
        total.scenesSeen |= f.scenesSeen;
        EXPECT_FALSE(fault) << *fault;
    }
    std::cout << "all seeds " << first << "-" << last << ": ";
    PrintFigures(last, total);
}

}  // namespace
}  // namespace yuki
