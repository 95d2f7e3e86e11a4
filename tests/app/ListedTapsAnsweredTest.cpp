// What `targets` lists a tap answers: at each frame just after the message window, a pop-up or a panel
// opens or closes, every listed target is tapped (each in a play of its own, replayed to that frame) and
// must do something a player or the protocol sees: the state, the targets or the log change.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/control/ControlSession.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/save/MemorySaveStore.h"
#include "tests/support/QuietLog.h"
#include "tests/support/ShippedContent.h"

namespace yuki {
namespace {

using nlohmann::json;

// From the title into the first free look, the opening talk and the explanation read.
const std::vector<std::string> kOpening = {
    "advance 1.1",       "tap ui/StartButton",        "advance 2.6",       "tap ui/NextButton",
    "tap ui/NextButton", "tap ui/NextButton",         "tap ui/NextButton", "tap ui/NextButton",
    "advance 0.5",       "tap ui/ExplainCloseButton", "advance 0.5"};

std::vector<std::string> Then(std::vector<std::string> first, const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

struct Moment {
    const char* name;
    std::vector<std::string> steps;  // the last step opens or closes something
};

const std::vector<Moment>& Moments() {
    static const std::vector<Moment> moments = {
        {"the opening talk closes", Then({"advance 1.1", "tap ui/StartButton", "advance 2.6"},
                                         {"tap ui/NextButton", "tap ui/NextButton", "tap ui/NextButton",
                                          "tap ui/NextButton", "tap ui/NextButton"})},
        {"the explanation closes", Then(kOpening, {})},
        {"a message closes", Then(kOpening, {"tap ui/TurnLeft", "advance 1.5", "tap world/0/items/Knife",
                                             "advance 1", "tap ui/NextButton"})},
        {"a question is declined",
         Then(kOpening,
              {"tap ui/TurnRight", "advance 1.5", "tap ui/TurnRight", "advance 1.5",
               "tap world/0/event/BadEnd1/0", "advance 1", "tap ui/NextButton", "advance 1",
               "tap ui/NextButton", "advance 1", "tap ui/NextButton", "advance 0.5", "tap ui/NoButton"})},
        {"the checklist closes",
         Then(kOpening, {"tap ui/ChecklistButton", "advance 0.5", "tap ui/ChecklistCloseButton"})},
        {"the restart's question opens",
         Then(kOpening, {"tap ui/SettingButton", "advance 0.5", "tap ui/StartFromFirstButton"})},
        {"the restart's question closes",
         Then(kOpening, {"tap ui/SettingButton", "advance 0.5", "tap ui/StartFromFirstButton", "advance 0.5",
                         "tap ui/AlertNoButton"})},
    };
    return moments;
}

// Targets whose tap may rightly change nothing the protocol shows: an empty slot of the bar, a volume
// already at its end, the message speed already chosen, the explanation's pages (which `state` leaves out).
bool MayDoNothing(const std::string& name) {
    static const std::set<std::string> idle = {"ui/EffectsUp",        "ui/FieldUp",
                                               "ui/EffectsLevel/10",  "ui/FieldLevel/10",
                                               "ui/TextSpeedNormal",  "ui/ExplainPreviousButton",
                                               "ui/ExplainNextButton"};
    return name.rfind("ui/Slot/", 0) == 0 || idle.contains(name);
}

class Play {
  public:
    explicit Play(const std::vector<std::string>& steps, int frames) {
        Random::Seed(7);
        Time::Reset();
        _host = std::make_unique<GameHost>(_store, test::ShippedContent());
        _session = std::make_unique<ControlSession>(*_host);
        for (const std::string& step : steps) EXPECT_TRUE(Do(step)["ok"].get<bool>()) << step;
        if (frames > 0) _host->RunFrames(frames);
    }
    json Do(const std::string& command) { return _session->Execute(command); }
    std::vector<std::string> Targets() {
        std::vector<std::string> names;
        const json listed = Do("targets");
        for (const auto& t : listed["targets"]) names.push_back(t["name"].get<std::string>());
        return names;
    }
    // What a look at the game shows now, a little later.
    json Seen() {
        Do("advance 0.1");
        return {{"state", Do("state")["state"]}, {"targets", Targets()}, {"log", Do("log")["lines"]}};
    }

  private:
    MemorySaveStore _store;
    std::unique_ptr<GameHost> _host;
    std::unique_ptr<ControlSession> _session;
};

TEST(ListedTaps, EveryTargetListedAsSomethingOpensOrClosesAnswersItsTap) {
    test::QuietLog quiet;
    for (const Moment& moment : Moments()) {
        for (int frames : {0, 4, 10}) {
            SCOPED_TRACE(std::string(moment.name) + ", " + std::to_string(frames) + " frames on");
            std::vector<std::string> listed;
            json untouched;
            {
                Play play(moment.steps, frames);
                listed = play.Targets();
                play.Do("log");
                // As long as a tap takes (a press and a release, a frame each).
                play.Do("advance 0.066");
                untouched = play.Seen();
                untouched["log"] = json::array();
            }
            for (const std::string& name : listed) {
                if (MayDoNothing(name)) continue;
                Play play(moment.steps, frames);
                play.Do("log");
                ASSERT_TRUE(play.Do("tap " + name)["ok"].get<bool>()) << name;
                EXPECT_NE(play.Seen(), untouched) << name << " was listed, and its tap did nothing";
            }
        }
    }
}

}  // namespace
}  // namespace yuki
