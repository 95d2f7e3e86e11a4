/*
 * Answers the control protocol's questions from the running game, through the world, taps and
 * pause that a derived host supplies.
 */
#include "app/control/GameControlHost.h"

#include <set>

#include "app/ControlNames.h"
#include "app/GameStateJson.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace yuki {

std::vector<ControlTarget> GameControlHost::Targets() {
    std::vector<ControlTarget> targets;
    std::set<std::string> named;
    // A target with several shapes is listed once, at its first reachable shape.
    for (const TapTarget& t : taps().Targets()) {
        std::string name = ControlName(t);
        // insert copies the name and tells whether it was new, so the move afterwards leaves the
        // set intact.
        if (named.insert(name).second) targets.push_back({std::move(name), t.point});
    }
    return targets;
}

nlohmann::json GameControlHost::State() {
    nlohmann::json state = GameStateJson(gameWorld());
    state["paused"] = paused();
    return state;
}

Log::Unread GameControlHost::NewLogLines() { return Log::TakeUnread(); }

// Ends on the protocol's own quit or on one the application was asked for.
bool GameControlHost::Running() const { return !_quit && !Application::quitRequested(); }

}  // namespace yuki
