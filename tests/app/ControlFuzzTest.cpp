// The command reader fed a few thousand random and broken lines over the real game, headless: every
// line that is not blank gets one line of JSON that reads as an answer, and the session goes on. The
// lines follow one seed, so a failure repeats and names its line.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/control/ControlSession.h"
#include "engine/core/Random.h"
#include "engine/save/MemorySaveStore.h"
#include "tests/support/ShippedContent.h"

namespace yuki {
namespace {

using nlohmann::json;

// The game behind the session, with each line's frames held to a budget (a random `advance 86400`
// would otherwise play a day) and `quit` ignored, so the whole corpus reaches the game.
class BudgetedHost : public ControlHost {
  public:
    // The budget covers all the frames of one line together, however many calls to RunFrames the
    // line makes.
    static constexpr int kFramesPerLine = 12;

    // Keeps only a reference, so the game must outlive this host.
    explicit BudgetedHost(ControlHost& game) : _game(game) {}

    // Must be called before each line is answered; without it the first 12 frames would use up the
    // budget for the whole run and later lines would move nothing.
    void NewLine() { _frames = 0; }
    int quits() const { return _quits; }

    std::vector<ControlTarget> Targets() override { return _game.Targets(); }
    void Pointer(InputEvent::Type type, Vec2 at, int pointerId) override {
        // Once the line's frames are spent its input is dropped as well, so a gesture cut short
        // sends no further events into a game that no longer advances.
        if (_frames < kFramesPerLine) _game.Pointer(type, at, pointerId);
    }
    void Send(const InputEvent& event) override {
        if (_frames < kFramesPerLine) _game.Send(event);
    }
    void RunFrames(int frames) override {
        // Takes what is left of the budget: after 5 frames a request for 20 runs 7, and the next
        // one runs none. A zero or negative request returns below, so the count never goes down.
        int run = std::min(frames, kFramesPerLine - _frames);
        if (run <= 0) return;
        _game.RunFrames(run);
        _frames += run;
    }
    double frameSeconds() const override { return _game.frameSeconds(); }
    json State() override { return _game.State(); }
    Log::Unread NewLogLines() override { return _game.NewLogLines(); }
    // Stays true even after a quit, which is only counted, so the session never sees the game as
    // ended.
    bool Running() const override { return true; }
    void Quit() override { ++_quits; }

  private:
    ControlHost& _game;
    int _frames = 0;
    int _quits = 0;
};

// Lines a careless or hostile writer might send: commands with odd arguments, commands broken byte by
// byte, and bytes of no command at all.
class LineMaker {
  public:
    explicit LineMaker(std::uint64_t seed) : _random(seed) {}

    std::string Next(const std::vector<std::string>& targets) {
        // Of ten equal chances, four give a command with odd arguments, three a damaged command,
        // and one each raw bytes, deeply nested JSON and a word followed by up to 2999 random
        // bytes.
        switch (Below(10)) {
            case 0:
            case 1:
            case 2:
            case 3:
                return Command(targets);
            case 4:
            case 5:
            case 6:
                return Broken(Command(targets));
            case 7:
                return Bytes(Below(80));
            case 8:
                return Pick(kWords) + " " + Deep();
            default:
                return Pick(kWords) + std::string(Below(4), ' ') + Bytes(Below(3000));
        }
    }

  private:
    static constexpr std::array<const char*, 16> kWords = {
        "tap",   "tap-at", "drag",       "pinch",  "key",     "focus", "advance", "targets",
        "state", "log",    "screenshot", "expect", "include", "quit",  "",        "TAP"};
    // Kept as text, so that spellings such as "1,5", "nan" and the empty string reach the reader
    // exactly as written.
    static constexpr std::array<const char*, 22> kNumbers = {
        "0",      "1",   "0.5", "-1", "1080",   "1920", "86400", "86400.1", "7e7", "1e300",
        "-1e300", "nan", "inf", "-0", "1e-300", "0x10", "+1",    "1,5",     "",    "99999999999999999999",
        "3.",     ".3"};
    // Well-formed checks stand beside ones with a missing value, an odd path or JSON left open, so
    // both the comparison and its error paths are reached.
    static constexpr std::array<const char*, 14> kExpectations = {"state scene == \"GameScene\"",
                                                                  "state camera.scene == 3",
                                                                  "state inventory contains Knife",
                                                                  "state . == 1",
                                                                  "state panels.99 == 1",
                                                                  "state == ",
                                                                  "log ",
                                                                  "target ui/StartButton",
                                                                  "no-target ui/StartButton",
                                                                  "state clock contains ",
                                                                  "state a..b == null",
                                                                  "state 0 == {",
                                                                  "state scene == [1, {\"a\": [true, null]}]",
                                                                  "state dialogue.text contains 雪"};
    static constexpr std::array<const char*, 12> kKeys = {"Left", "right",   "Keypad Enter", "Escape",
                                                          "F11",  "Return",  "Space",        "F99",
                                                          "",     "Up Down", "\xe2\x86\x90", "BACKSPACE"};

    // Gives 0 to n - 1. For n of 0 it returns 0 without drawing, which avoids a division by zero.
    std::uint64_t Below(std::uint64_t n) { return n == 0 ? 0 : _random() % n; }
    template <class List>
    std::string Pick(const List& list) {
        // The list must not be empty, since index 0 would then be out of range.
        return list[Below(list.size())];
    }
    std::string Number() { return Pick(kNumbers); }

    std::string Command(const std::vector<std::string>& targets) {
        // The word is kept apart from the growing line because the tests below compare against it.
        // Words with no test of their own, such as "log" or "TAP", go out bare.
        std::string word = Pick(kWords);
        std::string line = word;
        // Real target names let some taps land in the game; with no targets on screen a made-up
        // name stands in.
        if (word == "tap") line += " " + (targets.empty() ? "ui/Nothing" : targets[Below(targets.size())]);
        if (word == "tap-at") line += " " + Number() + " " + Number();
        if (word == "drag")
            line += " " + Number() + " " + Number() + " " + Number() + " " + Number() + " " + Number();
        if (word == "pinch") line += " " + Number() + " " + Number() + " " + Number() + " " + Number();
        if (word == "key") line += " " + Pick(kKeys);
        if (word == "focus") line += Below(2) ? " lost" : " gained";
        if (word == "advance") line += " " + Number();
        if (word == "expect") line += " " + Pick(kExpectations);
        if (word == "screenshot") line += " /nonexistent/shot.png";
        if (word == "include") line += " nothing.txt";
        // Now and then a word too many.
        if (Below(8) == 0) line += " " + Number();
        return line;
    }

    std::string Broken(std::string line) {
        // One to four edits, each inserting, replacing or removing a single byte. The position is
        // drawn afresh from the current length, as earlier edits may have changed it.
        for (std::uint64_t edits = 1 + Below(4); edits > 0; --edits) {
            // The position may be one past the end: an insertion there appends, while replacing
            // and erasing check for it and leave the line alone.
            std::size_t at = Below(line.size() + 1);
            char byte = static_cast<char>(Below(256));
            // A newline would split the text in two, and the test expects one answer for one line.
            if (byte == '\n') byte = '\r';
            switch (Below(3)) {
                case 0:
                    line.insert(line.begin() + static_cast<std::ptrdiff_t>(at), byte);
                    break;
                case 1:
                    if (at < line.size()) line[at] = byte;
                    break;
                default:
                    if (at < line.size()) line.erase(at, 1);
            }
        }
        return line;
    }

    // Covers all byte values but the newline, so the result is often not valid UTF-8 and may
    // contain zero bytes.
    std::string Bytes(std::uint64_t count) {
        std::string bytes;
        for (std::uint64_t i = 0; i < count; ++i) {
            char byte = static_cast<char>(Below(256));
            bytes += byte == '\n' ? ' ' : byte;
        }
        return bytes;
    }

    // JSON nested as deep as a stack could not follow, or just within reach, sometimes left open.
    std::string Deep() {
        // Half the time the depth is 1 to 100, otherwise 10000 to 109999.
        std::size_t depth = Below(2) ? 1 + Below(100) : 10000 + Below(100000);
        const bool arrays = Below(2) != 0;
        std::string text = "state camera == ";
        if (Below(3) == 0) text = "state inventory contains ";
        for (std::size_t i = 0; i < depth; ++i) text += arrays ? "[" : "{\"a\":";
        text += "1";
        // One time in four the closing brackets are left off, so the parser meets the end of the
        // text at full depth.
        if (Below(4) != 0)
            for (std::size_t i = 0; i < depth; ++i) text += arrays ? "]" : "}";
        return text;
    }

    std::mt19937_64 _random;
};

// An empty line counts as blank too, since nothing is found in it. This decides which lines must
// get no answer, so it has to agree with the session's own idea of blank.
bool Blank(const std::string& line) { return line.find_first_not_of(" \t\r\v\f") == std::string::npos; }

// A longer run by hand: YUKI_CONTROL_FUZZ_LINES and YUKI_CONTROL_FUZZ_SEED in the environment.
std::uint64_t FromEnvironment(const char* name, std::uint64_t otherwise) {
    // A variable that is unset or empty gives the default.
    const char* value = std::getenv(name);
    return value && *value ? std::strtoull(value, nullptr, 10) : otherwise;
}

// Each round makes a line, renews the frame budget, has the session answer into a string and
// checks that string; the session is then tried once more with plain commands.
TEST(ControlFuzz, EveryLineIsAnsweredWithOneLineOfJsonAndTheSessionGoesOn) {
    const int lineCount = static_cast<int>(FromEnvironment("YUKI_CONTROL_FUZZ_LINES", 3000));
    const std::uint64_t seed = FromEnvironment("YUKI_CONTROL_FUZZ_SEED", 20270105);
    // Seeded before the host is built, so that the game's own draws repeat along with the lines.
    Random::Seed(seed);
    MemorySaveStore store;
    GameHost game(store, test::ShippedContent());
    BudgetedHost host(game);
    ControlSession session(host);
    LineMaker lines(seed);
    std::vector<std::string> targets;
    int refused = 0;
    for (int number = 1; number <= lineCount; ++number) {
        if (number % 50 == 1) {
            targets.clear();
            for (const ControlTarget& t : game.Targets()) targets.push_back(t.name);
        }
        const std::string line = lines.Next(targets);
        host.NewLine();
        std::ostringstream out;
        session.Answer(line, out);
        const std::string written = out.str();
        // Names the line in any failure below, cut to 120 bytes because some lines run to many
        // thousands.
        SCOPED_TRACE("line " + std::to_string(number) + ": " + line.substr(0, 120));
        if (Blank(line)) {
            EXPECT_EQ(written, "");
            continue;
        }
        ASSERT_FALSE(written.empty());
        // The first newline must also be the last byte, which rules out both a missing line end
        // and a second line.
        ASSERT_EQ(written.find('\n'), written.size() - 1) << "one line";
        // Parsing checks the text is UTF-8 as well as JSON.
        json answer = json::parse(written, nullptr, false);
        // Parsing is told not to throw, so broken text gives a discarded value, which is no object
        // and fails here with the answer shown.
        ASSERT_TRUE(answer.is_object()) << written.substr(0, 200);
        ASSERT_TRUE(answer["ok"].is_boolean()) << written.substr(0, 200);
        if (!answer["ok"].get<bool>()) {
            ASSERT_TRUE(answer["error"].is_string()) << written.substr(0, 200);
            ++refused;
        }
    }
    // The corpus is mostly refused, but not all of it: the game took taps and frames between.
    EXPECT_GT(refused, lineCount / 3);
    // At the default 3000 lines, the two bounds ask for 1001 to 2999 refusals.
    EXPECT_LT(refused, lineCount);
    json state = session.Execute("state");
    EXPECT_EQ(state["ok"], true);
    EXPECT_TRUE(state["state"]["scene"].is_string());
    // The budget is not renewed here, so this may run fewer frames than asked; only the answer is
    // checked.
    EXPECT_EQ(session.Execute("advance 1")["ok"], true);
}

}  // namespace
}  // namespace yuki
