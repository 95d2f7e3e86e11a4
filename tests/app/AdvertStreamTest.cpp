// The stand-in adverts' chance of failing is their own: a play from the title draws the same puzzles,
// and leaves the game's random stream where it would be, with and without them, so the scripted plays
// solve the game a player gets.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameHost.h"
#include "app/control/ControlSession.h"
#include "engine/core/Random.h"
#include "engine/save/MemorySaveStore.h"
#include "game/foundation/SaveKeys.h"
#include "game/services/AdvertService.h"
#include "game/services/PlaceholderAdverts.h"
#include "tests/support/ShippedContent.h"

namespace yuki {
namespace {

using nlohmann::json;

struct FreshPlay {
    std::vector<std::optional<SaveValue>> puzzles;
    // The next number of the game's stream after the start: whatever else drew from it is counted too.
    float next = 0;
    int advertsFailed = 0;
};

bool HasTarget(ControlSession& session, const std::string& name) {
    const json answer = session.Execute("targets");
    for (const auto& t : answer["targets"])
        if (t["name"] == name) return true;
    return false;
}

// A new play from the title for `seed`: a while on the title, where every stand-in advert loads or fails,
// then the start, its puzzles generated and saved.
FreshPlay PlayFromTheTitle(std::uint64_t seed, bool sampleAdverts) {
    // Loads that fail half the time, several times over on the title, so a draw of theirs cannot hide.
    PlaceholderAdTuning tuning;
    tuning.loadSeconds = 0.5f;
    tuning.failureRate = 0.5f;
    if (sampleAdverts) UseAdvertService(std::make_unique<PlaceholderAdverts>(tuning));
    Random::Seed(seed);
    FreshPlay play;
    {
        MemorySaveStore store;
        GameHost host(store, test::ShippedContent());
        ControlSession session(host);
        session.Execute("log");
        session.Execute("advance 4");
        // An interstitial over the title is closed, as a player closes it.
        for (int i = 0; i < 20 && !HasTarget(session, "ui/StartButton"); ++i)
            session.Execute(HasTarget(session, "ui/CloseButton") ? "tap ui/CloseButton" : "advance 0.5");
        const json log = session.Execute("log");
        for (const auto& line : log["lines"])
            play.advertsFailed += line.get<std::string>().starts_with("advert: no fill");
        EXPECT_EQ(session.Execute("tap ui/StartButton")["ok"], true);
        session.Execute("advance 3.5");
        EXPECT_EQ(host.State()["scene"], "GameScene");
        for (std::string_view key :
             {SaveKeys::Quiz1Data, SaveKeys::Quiz1Answer, SaveKeys::Quiz2Data, SaveKeys::Quiz2AnswerCells,
              SaveKeys::Quiz2AnswerCost, SaveKeys::Quiz4Answer, SaveKeys::Quiz4MapData,
              SaveKeys::Quiz4FillingNumbers})
            play.puzzles.push_back(store.Load(key));
        play.next = Random::Value();
    }
    UseAdvertService(nullptr);
    return play;
}

TEST(AdvertStream, ThePuzzlesOfASeedAreTheSameWithAndWithoutTheSampleAdverts) {
    int failed = 0;
    for (std::uint64_t seed : {3u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        const FreshPlay without = PlayFromTheTitle(seed, false);
        const FreshPlay with = PlayFromTheTitle(seed, true);
        for (const auto& puzzle : without.puzzles)
            EXPECT_TRUE(puzzle.has_value()) << "a puzzle was not saved";
        EXPECT_EQ(without.advertsFailed, 0);
        failed += with.advertsFailed;
        EXPECT_TRUE(with.puzzles == without.puzzles);
        EXPECT_EQ(with.next, without.next);
    }
    EXPECT_GT(failed, 0) << "no stand-in advert failed: their chance was never drawn";
}

// The stand-ins' failures stay those of the seed, play after play.
TEST(AdvertStream, TheSampleAdvertsFailAlikeForASeed) {
    std::vector<int> failures;
    for (int round = 0; round < 2; ++round) failures.push_back(PlayFromTheTitle(7, true).advertsFailed);
    EXPECT_EQ(failures[0], failures[1]);
}

}  // namespace
}  // namespace yuki
