// The scripted plays of tests/scenarios, played in process over the real title and game scenes, with
// checks between their commands that the scripts themselves cannot make.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/ObjectPath.h"
#include "tests/app/monkey/LeadIn.h"
#include "tests/app/monkey/MonkeyGame.h"

namespace yuki {
namespace {

using nlohmann::json;

const GameContent& Content() {
    static const GameContent content = LoadGameContent(YUKI_CONTENT_DIR);
    return content;
}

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
    return Content();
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
        if (auto of = SceneOf(path); of && *of != scene && !TapRouter::HandlersFor(collider->gameObject()).empty())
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

}  // namespace
}  // namespace yuki
