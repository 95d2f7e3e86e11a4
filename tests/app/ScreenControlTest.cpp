// What the control protocol says of the screen, over the real game and its shipped content, headless:
// each row of the hint list reached by its own buttons, and every panel on screen named in `state`.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/control/ControlSession.h"
#include "engine/core/Random.h"
#include "engine/save/MemorySaveStore.h"
#include "game/foundation/SaveKeys.h"
#include "tests/support/ShippedContent.h"

namespace yuki {
namespace {

using nlohmann::json;
using test::ShippedContent;

// A play resumed in the field after its opening, with the events of `done` behind it.
class FieldPlay {
  public:
    explicit FieldPlay(const std::vector<EventName>& done = {}) {
        Random::Seed(11);
        BoolList flags(ShippedContent().events.eventList.size(), false);
        flags[static_cast<std::size_t>(EventName::OPEvent)] = true;
        for (EventName e : done) flags[static_cast<std::size_t>(e)] = true;
        _store.Save(SaveKeys::EventFlagList, SaveValue{flags});
        _store.Save(SaveKeys::SceneState, SaveValue{IntList{0, 0}});
        _host = std::make_unique<GameHost>(_store, ShippedContent());
        _session = std::make_unique<ControlSession>(*_host);
        Do("advance 1.1");
        Do("tap ui/StartButton");
        Do("advance 3.5");
    }

    json Do(const std::string& command) {
        json answer = _session->Execute(command);
        EXPECT_EQ(answer["ok"], true) << command << ": " << answer.dump();
        return answer;
    }
    json State() { return _session->Execute("state")["state"]; }
    std::vector<std::string> Targets() {
        std::vector<std::string> names;
        const json answer = _session->Execute("targets");
        for (const auto& t : answer["targets"]) names.push_back(t["name"]);
        return names;
    }
    bool HasTarget(const std::string& name) {
        auto names = Targets();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // Taps until the pop-up `closer` shows: an advert may stand before it until its own close button is
    // tapped.
    void WaitPastAdvert(const std::string& closer) {
        for (int i = 0; i < 20 && !HasTarget(closer); ++i)
            Do(HasTarget("ui/CloseButton") ? "tap ui/CloseButton" : "advance 0.5");
    }

  private:
    MemorySaveStore _store;
    std::unique_ptr<GameHost> _host;
    std::unique_ptr<ControlSession> _session;
};

// After the crossing, the list shows two rows at once (where the compass part lies, where the sleeping bag
// is); each row's buttons are targets of their own, and a tap on the second row's reads its own hint.
TEST(ScreenControl, EachRowOfTheHintListHasItsOwnButtons) {
    FieldPlay play({EventName::Quiz2});
    play.Do("tap ui/HintButton");
    play.Do("advance 1");
    const json rows = play.State()["hintRows"];
    ASSERT_GE(rows.size(), 2u) << rows.dump();
    const std::vector<std::string> targets = play.Targets();
    for (const auto& row : rows)
        for (const char* button : {"Hint1Button", "Hint2Button"}) {
            std::string name = "ui/" + std::string(button) + "/" + row["row"].dump();
            EXPECT_NE(std::find(targets.begin(), targets.end(), name), targets.end()) << name;
        }
    const json second = rows[1];
    play.Do("tap ui/Hint1Button/" + second["row"].dump());
    play.WaitPastAdvert("ui/SimpleCloseButton");
    const Hint& hint = ShippedContent().hints.hintsList.at(second["row"].get<std::size_t>());
    EXPECT_EQ(EnumText(hint.hintName), second["name"].get<std::string>());
    EXPECT_EQ(play.State()["popup"]["text"], hint.hint1);
}

}  // namespace
}  // namespace yuki
