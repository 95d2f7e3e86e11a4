// What the control protocol says of the screen, over the real game and its shipped content, headless:
// each row of the hint list reached by its own buttons, and every panel on screen named in `state`.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/GameStateJson.h"
#include "app/control/ControlSession.h"
#include "engine/core/Random.h"
#include "engine/save/MemorySaveStore.h"
#include "game/foundation/SaveKeys.h"
#include "game/services/AdmobReward.h"
#include "game/services/AdvertService.h"
#include "game/services/PlaceholderAdView.h"
#include "game/services/PlaceholderAdverts.h"
#include "game/services/ServicesBuilder.h"
#include "tests/support/Frames.h"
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

// Each panel that covers the screen is named in `state`'s panels while it shows, alone, and its close button
// (the names README's target table gives) closes it. The gallery, the settings, the title's credits and bonus
// mode's notes were once left out.
TEST(ScreenControl, EveryPanelOnScreenIsNamedAndItsCloseButtonClosesIt) {
    struct Case {
        std::string open;
        std::string panel;
        std::string close;
        bool survived = false;  // bonus mode on the title
        bool onTitle = false;
    } cases[] = {
        {"tap ui/ChecklistButton", "checklist", "ui/ChecklistCloseButton"},
        {"tap ui/HintButton", "hints", "ui/CloseButton"},
        {"tap ui/EndingGalleryButton", "gallery", "ui/EndingCloseButton"},
        {"tap ui/SettingButton", "settings", "ui/SettingCloseButton"},
        {"tap ui/CresitButton", "credits", "ui/BackButton", false, true},
        {"tap ui/OmakeButton\nadvance 2.2", "notes", "ui/OmakeNotesCloseButton", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.panel);
        Random::Seed(5);
        MemorySaveStore store;
        if (c.survived) store.Save(SaveKeys::SurvivedFlag, SaveValue{true});
        if (!c.onTitle) {
            BoolList flags(ShippedContent().events.eventList.size(), false);
            flags[static_cast<std::size_t>(EventName::OPEvent)] = true;
            store.Save(SaveKeys::EventFlagList, SaveValue{flags});
        }
        GameHost host(store, ShippedContent());
        ControlSession session(host);
        std::string steps = "advance 1.1\n" +
                            std::string(c.onTitle ? "" : "tap ui/StartButton\nadvance 3.5\n") +
                            "expect state panels == []\n" + c.open + "\nadvance 0.5\n" +
                            "expect state panels == [\"" + c.panel + "\"]\n" + "expect target " + c.close +
                            "\ntap " + c.close + "\nadvance 0.5\nexpect state panels == []\n";
        std::istringstream script(steps);
        std::ostringstream out, err;
        EXPECT_EQ(session.RunScript(script, out, err), 0) << err.str();
    }
}

// A full-screen advert (the rewarded video before an answer) is a panel too, while it shows.
TEST(ScreenControl, AnAdvertOverTheScreenIsNamedWhileItShows) {
    PlaceholderAdTuning tuning;
    tuning.loadSeconds = 1;
    tuning.failureRate = 0;
    tuning.rewardedSeconds = 3;
    UseAdvertService(std::make_unique<PlaceholderAdverts>(tuning));
    World world;
    AdmobReward* reward = nullptr;
    world.RegisterScene("TitleScene", [&] { reward = &BuildAdmobReward({"b", "i", "r", tuning}); });
    world.LoadSceneNow("TitleScene");
    test::StepSeconds(world, 1.1);
    ASSERT_TRUE(reward && reward->IsLoaded());
    EXPECT_EQ(GameStateJson(world)["panels"], json::array());
    reward->ShowReawrd([] {});
    test::StepSeconds(world, 0.5);
    EXPECT_EQ(GameStateJson(world)["panels"], json({"advert"}));
    test::StepSeconds(world, 3);
    for (const auto& root : world.roots())
        for (PlaceholderAdView* view : root->GetComponentsInChildren<PlaceholderAdView>())
            if (view->state() == PlaceholderAdView::State::Showing) view->Close();
    test::StepSeconds(world, 0.5);
    EXPECT_EQ(GameStateJson(world)["panels"], json::array());
    UseAdvertService(nullptr);
}

}  // namespace
}  // namespace yuki
