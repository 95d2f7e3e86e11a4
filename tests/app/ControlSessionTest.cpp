/*
 * Drives ControlSession with text commands against a fake game and checks both the JSON answers
 * and what reached the game. Commands go in one at a time through Execute or Answer, as a script
 * through RunScript, or as a stream through Serve. FakeHost stands on the other side: it records
 * pointer and input events, adds up the frames asked for, and hands out whatever log lines a test
 * has queued. Its frame total is how the tests tell which commands ran, since a refused command is
 * expected to add nothing to it.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/control/ControlSession.h"
#include "tests/support/Frames.h"

namespace yuki {
namespace {

// A game of two buttons that records the pointer traffic it is sent.
class FakeHost : public ControlHost {
  public:
    std::vector<std::string> traffic;
    std::vector<InputEvent> sent;
    std::vector<std::string> pendingLog;
    std::size_t pendingDropped = 0;
    int frames = 0;
    bool running = true;
    nlohmann::json state = {{"scene", "GameScene"},
                            {"camera", {{"scene", 3}, {"direction", 1}}},
                            {"dialogue", {{"text", "雪が降っている。"}}},
                            {"inventory", {"Knife", "NONE"}}};

    std::vector<ControlTarget> Targets() override {
        return {{"ui/TurnRight", {900, 1800}}, {"ui/Slot/0", {100, 1600}}};
    }
    void Pointer(InputEvent::Type type, Vec2 at, int id) override {
        // Indexed by the number behind the event type, so only types numbered 0 to 2 may come
        // through here. Coordinates are cut to whole numbers: a press at (900, 1800) by pointer 0
        // is kept as "down 900,1800 #0", and a fraction of a pixel would not show.
        static const char* names[] = {"down", "move", "up"};
        traffic.push_back(std::string(names[int(type)]) + " " + std::to_string(int(at.x)) + "," +
                          std::to_string(int(at.y)) + " #" + std::to_string(id));
    }
    void Send(const InputEvent& e) override { sent.push_back(e); }
    // Only counts, with no game behind it, so even a day's worth of frames costs a test nothing.
    void RunFrames(int n) override { frames += n; }
    double frameSeconds() const override { return test::kFrame; }
    nlohmann::json State() override { return state; }
    // Hands over the queued lines and the dropped count and clears both, so a line or a loss is
    // reported to the session once. A test can queue more between commands.
    Log::Unread NewLogLines() override {
        return {std::exchange(pendingLog, {}), std::exchange(pendingDropped, 0)};
    }
    bool Running() const override { return running; }
    void Quit() override { running = false; }
};

TEST(ControlSession, TapsByNameOrPointAcrossTwoFrames) {
    FakeHost host;
    ControlSession session(host);
    EXPECT_EQ(session.Execute("tap ui/TurnRight")["ok"], true);
    EXPECT_EQ(host.traffic, (std::vector<std::string>{"down 900,1800 #0", "up 900,1800 #0"}));
    // The press and the release take a frame each.
    EXPECT_EQ(host.frames, 2);
    auto missing = session.Execute("tap ui/Nothing");
    EXPECT_EQ(missing["ok"], false);
    EXPECT_EQ(missing["error"], "no target ui/Nothing");
    EXPECT_EQ(session.Execute("tap-at 10 x")["error"], "usage: tap-at X Y");
    EXPECT_EQ(session.Execute("advance 1")["ok"], true);
    // The 2 frames of the first tap plus 30 for one second. The unknown target and the bad
    // coordinate in between ran none.
    EXPECT_EQ(host.frames, 32);
}

TEST(ControlSession, KeysAndFocusChangesGoToTheGameAsTheWindowSendsThem) {
    FakeHost host;
    ControlSession session(host);
    EXPECT_EQ(session.Execute("key Left")["ok"], true);
    EXPECT_EQ(session.Execute("key Return")["ok"], true);
    EXPECT_EQ(session.Execute("focus lost")["ok"], true);
    EXPECT_EQ(session.Execute("focus gained")["ok"], true);
    EXPECT_EQ(session.Execute("key Nothing")["error"], "no key Nothing");
    EXPECT_EQ(session.Execute("key")["error"], "no key ");
    EXPECT_EQ(session.Execute("focus away")["error"], "usage: focus lost|gained");
    // Seven commands were given, but the three refused ones sent no event, so the indexes below
    // match the four accepted ones in order.
    ASSERT_EQ(host.sent.size(), 4u);
    EXPECT_EQ(host.sent[0].type, InputEvent::Type::Key);
    EXPECT_EQ(host.sent[0].key, Key::Left);
    EXPECT_EQ(host.sent[1].key, Key::Return);
    EXPECT_EQ(host.sent[2].type, InputEvent::Type::Focus);
    EXPECT_FALSE(host.sent[2].focused);
    EXPECT_TRUE(host.sent[3].focused);
    EXPECT_EQ(host.frames, 4) << "each is delivered with the frame it runs";
}

TEST(ControlSession, DragAndPinchMoveTheirPointersStepByStep) {
    FakeHost host;
    ControlSession session(host);
    // At 30 frames a second 0.1 s is 3 frames, so the 30 pixels are covered in 3 moves of 10, with
    // the release where the last move ended.
    session.Execute("drag 0 0 30 0 0.1");
    EXPECT_EQ(host.traffic, (std::vector<std::string>{"down 0,0 #0", "move 10,0 #0", "move 20,0 #0",
                                                      "move 30,0 #0", "up 30,0 #0"}));
    host.traffic.clear();
    // The time is about one frame, so there is a single move. The two pointers start 100 to either
    // side of x = 500 and end 200 away, the factor of 2. They carry ids 1 and 2, where a drag uses
    // 0.
    session.Execute("pinch 500 500 2 0.0333");
    EXPECT_EQ(host.traffic, (std::vector<std::string>{"down 400,500 #1", "down 600,500 #2", "move 300,500 #1",
                                                      "move 700,500 #2", "up 300,500 #1", "up 700,500 #2"}));
}

TEST(ControlSession, ScriptStopsAtFirstFailedExpectationWithItsLine) {
    FakeHost host;
    ControlSession session(host);
    host.pendingLog = {"Quiz1Dataがないため自動生成する", "Quiz2Dataがないため自動生成する"};
    std::istringstream script(R"(# a comment
expect state camera.scene == 3
expect state dialogue.text contains 雪
expect state inventory contains Knife
expect log Quiz1Dataがないため自動生成する
expect log Quiz2Dataがないため自動生成する
expect target ui/Slot/0
expect no-target world/8/move/9
expect state camera.direction == 2
tap ui/TurnRight
)");
    std::ostringstream out, err;
    EXPECT_EQ(session.RunScript(script, out, err), 1);
    EXPECT_EQ(err.str(), "line 9: expect state camera.direction == 2: camera.direction is 1, expected 2\n");
    EXPECT_TRUE(host.traffic.empty()) << "nothing after the failure runs";
}

TEST(ControlSession, IncludedScriptsRunInPlaceAsOftenAsAskedAndTheirFailuresNameTheirFile) {
    // The process id in the name keeps test processes running side by side out of each other's
    // files.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("yuki-include-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder / "parts");
    // Each temporary stream is closed at the end of its statement, so the text is on disk before a
    // script includes it.
    std::ofstream(folder / "parts" / "start.txt") << "tap ui/TurnRight\ninclude more.txt\n";
    std::ofstream(folder / "parts" / "more.txt") << "advance 1\nexpect state camera.scene == 4\n";
    std::ofstream(folder / "self.txt") << "include self.txt\n";
    std::ofstream(folder / "parts" / "tick.txt") << "advance 1\n";
    struct Case {
        std::string script, error;
        int frames;
    } cases[] = {
        {"include parts/start.txt\ntap ui/Slot/0\n",
         "more.txt line 2: expect state camera.scene == 4: camera.scene is 3, expected 4\n"
         "parts/start.txt line 2: include more.txt\nline 1: include parts/start.txt\n",
         32},
        {"include nothing.txt\n",
         "cannot read " + (folder / "nothing.txt").string() + "\nline 1: include nothing.txt\n", 0},
        {"include parts/tick.txt 3\nexpect state camera.scene == 4\n",
         "line 2: expect state camera.scene == 4: camera.scene is 3, expected 4\n", 90},
        {"include parts/tick.txt 0\n", "not a count of times: 0\nline 1: include parts/tick.txt 0\n", 0},
    };
    for (const Case& c : cases) {
        FakeHost host;
        ControlSession session(host);
        std::istringstream script(c.script);
        std::ostringstream out, err;
        EXPECT_EQ(session.RunScript(script, out, err, folder), 1);
        EXPECT_EQ(err.str(), c.error);
        EXPECT_EQ(host.frames, c.frames) << "the included lines ran, the line after the failure did not";
    }
    FakeHost host;
    ControlSession session(host);
    // self.txt includes itself, so only the limit on nesting brings this run to an end. The
    // message is searched for and not compared whole, which leaves the depth itself open.
    std::istringstream script("include self.txt\n");
    std::ostringstream out, err;
    EXPECT_EQ(session.RunScript(script, out, err, folder), 1);
    EXPECT_NE(err.str().find("includes nested too deep"), std::string::npos) << err.str();
    std::filesystem::remove_all(folder);
}

TEST(ControlSession, LogExpectationsKeepOrderAndLogCommandDrains) {
    FakeHost host;
    ControlSession session(host);
    host.pendingLog = {"b", "a"};
    EXPECT_EQ(session.Execute("expect log a")["ok"], true);
    // Finding "a" moved the reading point past it, and "b" stood before it. The `log` below then
    // gives "c" alone: lines already passed over are not given again.
    EXPECT_EQ(session.Execute("expect log b")["ok"], false) << "b came before a";
    host.pendingLog = {"c"};
    EXPECT_EQ(session.Execute("log")["lines"], nlohmann::json({"c"}));
    EXPECT_EQ(session.Execute("log")["lines"], nlohmann::json::array());
}

// Lines the log lost, and lines the session let go unread past the log's own bound, are counted in
// `dropped` once, never passed off as read.
TEST(ControlSession, LogTellsHowManyLinesWereNotKept) {
    FakeHost host;
    ControlSession session(host);
    host.pendingLog = {"x", "y"};
    host.pendingDropped = 5;
    auto answer = session.Execute("log");
    EXPECT_EQ(answer["lines"], nlohmann::json({"x", "y"}));
    EXPECT_EQ(answer["dropped"], 5);
    EXPECT_EQ(session.Execute("log")["dropped"], 0);

    // Two commands' worth of lines with no `log` between: the session holds the log's bound of them.
    for (int command = 0; command < 2; ++command) {
        // With an even bound N each round adds N/2 + 1 lines, N + 2 in all. The two oldest, 0/0
        // and 0/1, are let go, so 0/2 is the first one left.
        for (std::size_t i = 0; i < Log::kKeptLines / 2 + 1; ++i)
            host.pendingLog.push_back(std::to_string(command) + "/" + std::to_string(i));
        session.Execute("state");
    }
    // The failed expectation uses up nothing: the `log` after it still gives the full bound of
    // lines and still reports the 2 lost ones.
    EXPECT_EQ(session.Execute("expect log 0/0")["error"], "no log line: 0/0 (2 earlier lines were not kept)");
    answer = session.Execute("log");
    ASSERT_EQ(answer["lines"].size(), Log::kKeptLines);
    EXPECT_EQ(answer["lines"][0], "0/2");
    EXPECT_EQ(answer["dropped"], 2);
}

// Lines no player's script would write, and log lines of bytes that are no UTF-8: each is answered with
// one line of JSON, refused where it asks for what cannot be, and the session goes on.
TEST(ControlSession, MalformedLinesAreAnsweredAndTheSessionGoesOn) {
    // nested(2) is "[[]]". Depths 64 and 65 sit on either side of the limit: 65 is refused as
    // JSON, while 64 is read and fails only because the values differ, hence the error starting
    // "camera is {". `contains` is not refused for its depth, so even 100000 levels end in an
    // ordinary mismatch.
    auto nested = [](int depth) { return std::string(depth, '[') + std::string(depth, ']'); };
    const std::string replaced = "\xef\xbf\xbd";  // U+FFFD
    struct Case {
        std::string line;
        bool ok;
        std::string error;  // the start of it
        int frames;
    } cases[] = {
        {"tap \xff", false, "no target " + replaced, 0},
        {"tap ui/Turn\xc3(Right", false, "no target ui/Turn" + replaced + "(Right", 0},
        {"\xfe\xff", false, "unknown command: " + replaced + replaced, 0},
        {"expect state camera == " + nested(100000), false, "not JSON of at most 64 levels: [[[", 0},
        {"expect state camera == " + nested(65), false, "not JSON of at most 64 levels", 0},
        {"expect state camera == " + nested(64), false, "camera is {", 0},
        {"expect state inventory contains " + nested(100000), false, "inventory is [", 0},
        {"advance 7e7", false, "usage: advance SECONDS (0 to 86400)", 0},
        {"advance 1e300", false, "usage: advance", 0},
        {"advance nan", false, "usage: advance", 0},
        {"advance -1", false, "usage: advance", 0},
        {"advance 86400", true, "", 86400 * 30},
        {"drag 0 0 10 10 1e9", false, "usage: drag", 0},
        {"pinch 500 500 2 1e9", false, "usage: pinch", 0},
        {"tap-at 1e300 0", false, "usage: tap-at", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.substr(0, 60));
        FakeHost host;
        ControlSession session(host);
        std::ostringstream out;
        session.Answer(c.line, out);
        // A second, ordinary command on the same session shows that the line before it did no
        // lasting harm. Parsing throws on anything that isn't JSON, and the count of 2 catches an
        // answer that is missing or broken over several lines.
        session.Answer("state", out);
        std::istringstream answers(out.str());
        std::vector<nlohmann::json> lines;
        for (std::string l; std::getline(answers, l);) lines.push_back(nlohmann::json::parse(l));
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0]["ok"], c.ok);
        if (!c.ok) {
            EXPECT_EQ(lines[0]["error"].get<std::string>().substr(0, c.error.size()), c.error);
        }
        EXPECT_EQ(host.frames, c.frames);
        EXPECT_EQ(lines[1]["state"]["scene"], "GameScene") << "the session went on";
    }
}

// A log line is the game's own words, whatever bytes it holds: the lines around it, and it with its
// bad bytes replaced, still read.
TEST(ControlSession, LogLinesWithBytesThatAreNoUtf8StillRead) {
    FakeHost host;
    ControlSession session(host);
    host.pendingLog = {"cannot open /tmp/\xff\xfe/save.db", "雪が降っている。"};
    std::ostringstream out;
    session.Answer("log", out);
    // The first answer used up both lines, so this one must be empty; a line that could not be
    // written out would otherwise come back or block those after it.
    session.Answer("log", out);
    std::istringstream answers(out.str());
    std::string first, second;
    ASSERT_TRUE(std::getline(answers, first));
    ASSERT_TRUE(std::getline(answers, second));
    EXPECT_EQ(nlohmann::json::parse(first)["lines"],
              nlohmann::json({"cannot open /tmp/\xef\xbf\xbd\xef\xbf\xbd/save.db", "雪が降っている。"}));
    EXPECT_EQ(nlohmann::json::parse(second)["lines"], nlohmann::json::array());
}

TEST(ControlSession, ServeAnswersEachLineUntilQuit) {
    FakeHost host;
    ControlSession session(host);
    // Four lines go in and three answers come out: `quit` is itself answered, and `targets` after
    // it is never reached.
    std::istringstream in("state\nbogus\nquit\ntargets\n");
    std::ostringstream out;
    session.Serve(in, out);
    std::istringstream answers(out.str());
    std::vector<nlohmann::json> lines;
    for (std::string l; std::getline(answers, l);) lines.push_back(nlohmann::json::parse(l));
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["state"]["scene"], "GameScene");
    EXPECT_EQ(lines[1]["error"], "unknown command: bogus");
    EXPECT_EQ(lines[2]["ok"], true);
}

}  // namespace
}  // namespace yuki
