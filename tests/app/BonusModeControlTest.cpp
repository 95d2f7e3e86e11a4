// Bonus mode through the control protocol, over the real game and its shipped content, headless.
#include <gtest/gtest.h>

#include <optional>
#include <sstream>

#include "app/GameHost.h"
#include "app/control/ControlSession.h"
#include "engine/save/MemorySaveStore.h"
#include "game/foundation/SaveKeys.h"
#include "game/title/OmakeNotes.h"
#include "tests/support/ShippedContent.h"

namespace yuki {
namespace {

using test::ShippedContent;

// Runs `script` in `session`; answers the failure report, empty when every line held.
std::string RunLines(ControlSession& session, const std::string& script) {
    // The script is fed through a string stream, so line numbers in a failure report count from
    // the first line of the string.
    std::istringstream in(script);
    std::ostringstream out, err;
    session.RunScript(in, out, err);
    return err.str();
}

// Each call starts a fresh game that ends before the return, so only the store carries anything
// from one call to the next.
std::string Play(SaveStore& store, const std::string& script) {
    GameHost host(store, ShippedContent());
    ControlSession session(host);
    return RunLines(session, script);
}

bool HasTarget(ControlSession& session, const std::string& name) {
    // The answer is kept in a named variable because the loop walks a list inside it; a temporary
    // would be gone before the first step.
    const nlohmann::json answer = session.Execute("targets");
    for (const auto& target : answer["targets"])
        if (target["name"] == name) return true;
    return false;
}

// Ends each copy with a newline, so the result can be followed directly by another script line;
// zero times gives an empty string.
std::string Repeat(const std::string& line, int times) {
    std::string lines;
    for (int i = 0; i < times; ++i) lines += line + "\n";
    return lines;
}

TEST(BonusModeControl, TheTitleOffersItOnlyAfterASurvival) {
    const std::optional<bool> cases[] = {std::nullopt, false, true};
    // The empty case saves no flag at all, so a player who has never finished a game is tested
    // apart from one whose flag is false.
    for (std::optional<bool> survived : cases) {
        MemorySaveStore store;
        if (survived) store.Save(SaveKeys::SurvivedFlag, SaveValue{*survived});
        // An empty optional never equals true, so both the missing and the false flag expect the
        // button to be absent.
        std::string offered =
            survived == true ? "expect target ui/OmakeButton" : "expect no-target ui/OmakeButton";
        // StartButton is expected first, so that a missing OmakeButton cannot pass merely because
        // the title has no buttons yet. A failure prints 1, 0 or, for the missing flag, -1.
        EXPECT_EQ(Play(store, "advance 1.1\nexpect target ui/StartButton\n" + offered + "\n"), "")
            << (survived ? *survived : -1);
    }
}

// Walks one whole visit: title, bonus scene, paging by button and by key, closing and reopening
// the notes, and back to the title. Page titles come from the shipped notes, so the script follows
// changes in the content.
TEST(BonusModeControl, OpensTheMorningWithTheNotesPagesThroughThemAndGoesBack) {
    MemorySaveStore store;
    store.Save(SaveKeys::SurvivedFlag, SaveValue{true});
    const OmakeNotes& notes = ShippedOmakeNotes();
    const int last = static_cast<int>(notes.pages.size()) - 1;
    // Stops before pages 0 and 1 are read below. With three pages last is 2, which makes page 1 a
    // middle page with neighbours on both sides.
    ASSERT_GE(last, 2);
    // Paging returns to page 0 before the repeated taps, so exactly last taps reach the last page:
    // with three pages, two taps lead to page 2. Reopening the notes must show that same page, not
    // the first.
    std::string script = R"(advance 1.1
tap ui/OmakeButton
advance 2.2
expect state scene == "GameScene"
expect state camera.scene == 6
expect state bonus.notes == true
expect state bonus.page == 0
expect state bonus.title == ")" +
                         notes.pages[0].title +
                         R"("
expect no-target ui/OmakePreviousButton
expect no-target ui/OmakeNotesButton
expect no-target ui/TurnRight
expect no-target world/6/zoom/0
tap ui/OmakeNextButton
expect state bonus.page == 1
expect state bonus.title == ")" +
                         notes.pages[1].title +
                         R"("
tap ui/OmakePreviousButton
expect state bonus.page == 0
key Right
expect state bonus.page == 1
key Left
expect state bonus.page == 0
)" + Repeat("tap ui/OmakeNextButton", last) +
                         "expect state bonus.page == " + std::to_string(last) + R"(
expect no-target ui/OmakeNextButton
tap ui/OmakeNotesCloseButton
expect state bonus.notes == false
expect no-target ui/OmakeNotesCloseButton
tap ui/OmakeNotesButton
expect state bonus.notes == true
expect state bonus.page == )" +
                         std::to_string(last) +
                         R"(
tap ui/OmakeTitleButton
advance 1.2
expect state scene == "TitleScene"
)";
    // Host and session are held here instead of going through Play, since the checks after the
    // script continue in the same running game.
    GameHost host(store, ShippedContent());
    ControlSession session(host);
    EXPECT_EQ(RunLines(session, script), "");
    // Back on the title, whose arrival may bring an interstitial advert to close first.
    session.Execute("advance 4.5");
    // The tap is sent only when the button is there, because the advert may not come; the title's
    // own buttons are checked afterwards in either case.
    if (HasTarget(session, "ui/CloseButton")) session.Execute("tap ui/CloseButton");
    EXPECT_EQ(RunLines(session, "advance 0.5\nexpect target ui/StartButton\nexpect target ui/OmakeButton\n"),
              "");
    EXPECT_EQ(store.LoadInt(SaveKeys::TitleSceneButton), 0);
}

// Nothing in the field answers behind bonus mode's interface, even where the saved play stands at the
// big tree with its targets live.
TEST(BonusModeControl, NoWorldTargetIsReachable) {
    MemorySaveStore store;
    store.Save(SaveKeys::SurvivedFlag, SaveValue{true});
    // Scene 6, direction 1. It is the scene bonus mode itself shows, so its targets are the
    // likeliest to shine through.
    store.Save(SaveKeys::SceneState, SaveValue{IntList{6, 1}});
    GameHost host(store, ShippedContent());
    ControlSession session(host);
    for (const char* line : {"advance 1.1", "tap ui/OmakeButton", "advance 2.2"}) session.Execute(line);
    auto targets = session.Execute("targets")["targets"];
    // An empty list would let the loop below pass without checking a single target.
    ASSERT_FALSE(targets.empty());
    // Searching backwards from position 0 can match only at the start, so the result is 0 for a
    // name beginning with world/ and npos for ui/ names.
    for (const auto& target : targets)
        EXPECT_NE(target["name"].get<std::string>().rfind("world/", 0), 0u) << target["name"];
}

}  // namespace
}  // namespace yuki
