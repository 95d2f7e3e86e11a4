// The scripted plays of tests/scenarios, played in process over the real title and game scenes, with
// checks between their commands that the scripts themselves cannot make.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/ObjectPath.h"
#include "game/foundation/SaveKeys.h"
#include "tests/app/monkey/LeadIn.h"
#include "tests/app/monkey/MonkeyGame.h"
#include "tests/support/SavedPlay.h"
#include "tests/support/ShippedContent.h"

namespace yuki {
namespace {

using test::ShippedContent;

using nlohmann::json;

// The scene a world object belongs to, from its path ("world/8/event/Fishing/0" is scene 8).
std::optional<int> SceneOf(const std::string& path) {
    constexpr std::string_view kWorld = "world/";
    if (!path.starts_with(kWorld)) return std::nullopt;
    std::size_t end = path.find('/', kWorld.size());
    return std::stoi(path.substr(kWorld.size(), end - kWorld.size()));
}

// The content, with the random generator seeded as the scripts' runner seeds the game.
const GameContent& SeededContent() {
    Random::Seed(kScenarioSeed);
    Log::SetEcho(false);
    Log::Clear();
    return ShippedContent();
}

struct ScriptedGame {
    MonkeyGame game{SeededContent()};

    // Runs one command of a play; a "restart" ends the process and starts the game again.
    void Run(const std::string& command) {
        if (command == "restart") {
            game.Restart();
            return;
        }
        json answer = game.Execute(command);
        ASSERT_TRUE(answer.value("ok", false)) << command << ": " << answer.dump();
    }
};

// Anything of another scene that a tap could reach: listed as a target, or a live collider with a
// handler, which a tap at the right point would hit.
std::string ForeignTargets(MonkeyGame& game) {
    int scene = game.State()["camera"]["scene"].get<int>();
    std::string found;
    for (const ControlTarget& target : game.Targets())
        if (auto of = SceneOf(target.name); of && *of != scene) found += " listed " + target.name;
    for (Collider* collider : Physics::LiveColliders(game.world())) {
        std::string path = ObjectPath(collider->gameObject());
        if (auto of = SceneOf(path);
            of && *of != scene && !TapRouter::HandlersFor(collider->gameObject()).empty())
            found += " live " + path;
    }
    return found.empty() ? found : "in scene " + std::to_string(scene) + ":" + found;
}

TEST(ScenarioPlay, TheWalkthroughOnlyEverReachesTheCurrentScenesTargets) {
    ScriptedGame play;
    std::vector<std::string> commands = ScenarioPlay(std::string(YUKI_SCENARIO_DIR) + "/survival4.txt");
    ASSERT_GT(commands.size(), 100u);
    for (std::size_t i = 0; i < commands.size(); ++i) {
        ASSERT_NO_FATAL_FAILURE(play.Run(commands[i]));
        if (!play.game.InGameScene()) continue;
        std::string foreign = ForeignTargets(play.game);
        ASSERT_EQ(foreign, "") << "after command " << i << ": " << commands[i];
    }
    EXPECT_TRUE(play.game.EndingShown());
}

// A way a play can end, by the scripted play that reaches it.
struct Ending {
    const char* script;
    int endingNo;
    bool survived;
};

void PrintTo(const Ending& e, std::ostream* os) { *os << e.script; }

// A new play: the first slope at 40 minutes with nothing in hand, the opening about to be told.
void ExpectNewPlay(const json& state, const std::string& way) {
    SCOPED_TRACE(way);
    ASSERT_TRUE(state.contains("camera"));
    EXPECT_EQ(state["camera"], (json{{"scene", 0}, {"direction", 0}, {"zoom", nullptr}}));
    EXPECT_EQ(state["clock"], 40.0);
    EXPECT_EQ(state["inventory"], json(std::vector<std::string>(state["inventory"].size(), "NONE")));
    EXPECT_EQ(state["checklist"], json::array());
    EXPECT_EQ(state["eventFlags"], json::array({"OPEvent"}));
}

// From the title's start button into the game scene, closing the advert the title may show first.
json StartFromTheTitle(MonkeyGame& game) {
    game.Execute("advance 2");
    for (int i = 0; i < 20 && !game.InGameScene(); ++i) {
        if (game.HasTarget("ui/StartButton"))
            game.Execute("tap ui/StartButton");
        else if (game.HasTarget("ui/CloseButton"))
            game.Execute("tap ui/CloseButton");
        game.Execute("advance 0.5");
    }
    EXPECT_TRUE(game.InGameScene()) << game.State().dump();
    return game.State();
}

MemorySaveStore CopyOf(const SaveStore& from) {
    MemorySaveStore copy;
    for (const std::string& key : from.Keys()) copy.Save(key, *from.Load(key));
    return copy;
}

class EveryEnding : public ::testing::TestWithParam<Ending> {};

// Whichever way the day ended, the next start is a new play: quit while the night's sequence
// plays, quit on the ending screen, or back through "タイトルへ". What outlives plays stays.
TEST_P(EveryEnding, TheNextStartIsANewPlayWithTheGalleryAndTheSurvivedFlagKept) {
    const Ending& ending = GetParam();
    // What the next process would find: quit as the night began, just before the ending screen, on it.
    std::vector<std::pair<std::string, MemorySaveStore>> quits;
    {
        ScriptedGame play;
        std::optional<MemorySaveStore> lastDuring;
        auto watch = [&] {
            if (!play.game.GameOver() || play.game.EndingShown()) return;
            if (quits.empty()) quits.emplace_back("quit as the night began", CopyOf(play.game.store()));
            lastDuring = CopyOf(play.game.store());
        };
        for (const std::string& command :
             ScenarioPlay(std::string(YUKI_SCENARIO_DIR) + "/" + ending.script)) {
            // Once the day is over, time passes in short steps, so that the sequence can be cut anywhere.
            double seconds = 0;
            if (play.game.GameOver() && std::sscanf(command.c_str(), "advance %lf", &seconds) == 1) {
                for (double left = seconds; left > 1e-6; left -= 0.5) {
                    ASSERT_NO_FATAL_FAILURE(play.Run("advance " + std::to_string(std::min(0.5, left))));
                    watch();
                }
                continue;
            }
            ASSERT_NO_FATAL_FAILURE(play.Run(command));
            watch();
        }
        ASSERT_TRUE(play.game.EndingShown());
        ASSERT_TRUE(lastDuring);
        quits.emplace_back("quit just before the ending screen", std::move(*lastDuring));
        quits.emplace_back("quit on the ending screen", CopyOf(play.game.store()));

        for (int i = 0; i < 20 && !play.game.HasTarget("ui/EndingTitleButton"); ++i) play.Run("advance 0.5");
        ASSERT_NO_FATAL_FAILURE(play.Run("tap ui/EndingTitleButton"));
        ExpectNewPlay(StartFromTheTitle(play.game), "back through the title");
        const SaveStore& kept = play.game.store();
        std::optional<BoolList> reached = kept.LoadBoolList(SaveKeys::EndingFlagList);
        ASSERT_TRUE(reached);
        EXPECT_TRUE(reached->at(static_cast<std::size_t>(ending.endingNo)));
        EXPECT_EQ(kept.LoadBool(SaveKeys::SurvivedFlag).value_or(false), ending.survived);
    }
    // One game at a time: the managers of a game scene are one of a kind.
    for (const auto& [way, saved] : quits) {
        MonkeyGame game(ShippedContent(), saved);
        ExpectNewPlay(StartFromTheTitle(game), way);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plays, EveryEnding,
    ::testing::Values(Ending{"bad1-cornice.txt", 0, false}, Ending{"bad2-fog.txt", 1, false},
                      Ending{"bad3-thin-ice.txt", 2, false}, Ending{"bad4-dark-cave.txt", 3, false},
                      Ending{"bad5-no-shelter.txt", 4, false}, Ending{"bad6-ate-snow.txt", 5, false},
                      Ending{"survival1.txt", 6, true}, Ending{"survival2.txt", 7, true},
                      Ending{"survival3.txt", 8, true}, Ending{"survival4.txt", 9, true},
                      Ending{"survival4-by-clock.txt", 9, true}));

// A play left facing on ahead on the deep-snow slope before the snow was ever noticed there (the
// slope reached from the ridge), snowshoes made and worn or not.
MemorySaveStore LeftOnTheDeepSnow(bool wearing) {
    MemorySaveStore store;
    test::SavePlayAt(store, {1, 2}, 120,
                     wearing ? std::set<ItemName>{ItemName::SnowShoe} : std::set<ItemName>{});
    return store;
}

TEST(ScenarioPlay, ResumedOnTheDeepSnowTheNoticeComesOnlyWithoutSnowshoes) {
    for (bool wearing : {false, true}) {
        SCOPED_TRACE(wearing ? "on snowshoes" : "without snowshoes");
        MonkeyGame game(SeededContent(), LeftOnTheDeepSnow(wearing));
        StartFromTheTitle(game);
        game.Execute("advance 1");
        json state = game.State();
        ASSERT_EQ(state["camera"], (json{{"scene", 1}, {"direction", 2}, {"zoom", nullptr}}));
        EXPECT_EQ(state["dialogue"]["open"], !wearing);
        EXPECT_EQ(state["dialogue"].value("text", "").starts_with("雪が深く"), !wearing) << state["dialogue"];
    }
}

}  // namespace
}  // namespace yuki
