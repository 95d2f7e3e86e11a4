/*
 * Starts the built game as a separate process and judges it by its exit code, its output and what
 * it leaves in the save folder. Each test gets a new temporary folder, which also holds the script
 * and the captured output. Play writes the script, runs the program through the shell and reads
 * both streams back; PlayScript adds the usual arguments with a fixed seed. Runs within one test
 * share the folder, so a later run finds what an earlier one saved, and Saved puts a value there
 * before the game starts.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/save/SqliteSaveStore.h"
#include "game/foundation/SaveKeys.h"
#include "game/session/GameContent.h"

namespace yuki {
namespace {

// Runs the real executable in a fresh save folder that lasts for the test.
class HeadlessPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp writes the real name over the X's in place, so it needs a buffer it may change,
        // and the folder is taken from that buffer only afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "yuki-play-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _dir = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(_dir); }

    struct Run {
        int exitCode;
        std::string out, err;
    };

    Run Play(const std::string& arguments, const std::string& script = "",
             const std::filesystem::path& program = YUKI_GAME_BINARY) {
        // Written before each run, even when the arguments don't use it; the stream closes with
        // the statement, so the game finds the whole text.
        std::ofstream(_dir / "script.txt") << script;
        // The line goes through a shell, which is what lets a caller put "< file" among the
        // arguments to feed standard input. Each run overwrites the output of the one before.
        std::string command = program.string() + " " + arguments + " > " + (_dir / "out").string() + " 2> " +
                              (_dir / "err").string();
        int status = std::system(command.c_str());
        // A status that is no normal exit becomes -1, which matches none of the codes the tests
        // expect.
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read("out"), Read("err")};
    }
    Run PlayScript(const std::string& script, const std::filesystem::path& program = YUKI_GAME_BINARY) {
        return Play(
            "--headless --seed 7 --save-dir " + _dir.string() + " --script " + (_dir / "script.txt").string(),
            script, program);
    }
    const std::filesystem::path& dir() const { return _dir; }

    // What an earlier play left in the save folder.
    void Saved(std::string_view key, const SaveValue& value) const {
        // The store lives only inside this call, so it is closed again before a game is started on
        // the folder.
        SqliteSaveStore store(_dir / "save.db");
        ASSERT_TRUE(store.Save(key, value));
    }

  private:
    std::string Read(const std::string& name) const {
        std::stringstream text;
        text << std::ifstream(_dir / name).rdbuf();
        return text.str();
    }
    std::filesystem::path _dir;
};

TEST_F(HeadlessPlay, AScriptPlaysTheGameSceneAndItsProgressIsThereOnTheNextStart) {
    Run first = PlayScript(R"(expect state scene == "TitleScene"
advance 1.1
tap ui/StartButton
advance 1.1
expect state scene == "GameScene"
expect state camera.scene == 0
expect state clock == 40
expect log SceneStateKeyがないためロードできません
expect log Quiz1Dataがないため自動生成する
expect state eventFlags contains OPEvent
expect no-target ui/TurnRight
advance 1.5
expect state dialogue.text == "……うっ、いたた。"
expect no-target ui/TurnRight
tap ui/NextButton
tap ui/NextButton
tap ui/NextButton
tap ui/NextButton
tap ui/NextButton
advance 0.5
expect state dialogue.open == false
expect state panels contains explain
tap ui/ExplainCloseButton
advance 0.5
expect target ui/TurnRight
tap ui/ChecklistButton
advance 0.5
expect state panels contains checklist
tap ui/ChecklistCloseButton
advance 0.5
expect no-target ui/ChecklistCloseButton
tap ui/TurnRight
advance 1.3
tap ui/TurnRight
advance 1.3
tap world/0/move/1
advance 1.5
expect state camera.scene == 1
expect state clock == 50
expect state dialogue.text == "雪が深くて、足がひざまで沈む。"
tap ui/NextButton
advance 1
tap ui/NextButton
advance 1
tap ui/NextButton
advance 0.5
tap ui/TurnRight
advance 1.5
expect state camera.direction == 3
)");
    ASSERT_EQ(first.exitCode, 0) << first.err;

    // A new process on the same folder, so scene 1, direction 3 and clock 50 can only come from
    // what the first run saved. The clock began at 40 there, so a fresh start would fail here. The
    // load message the first run had to log must now be absent.
    Run second = PlayScript(R"(advance 1.1
tap ui/StartButton
advance 1.1
expect state camera.scene == 1
expect state camera.direction == 3
expect state clock == 50
expect state eventFlags contains OPEvent
)");
    EXPECT_EQ(second.exitCode, 0) << second.err;
    EXPECT_EQ(second.err.find("SceneStateKeyがないためロードできません"), std::string::npos);
}

// The checklist's button asks first; a declined question leaves it there, and the confirmed one brings the
// same night as the clock's end of the day (the night steps are the clock scenario's).
TEST_F(HeadlessPlay, TheChecklistsButtonAsksUntilConfirmedAndBringsTheNightOfTheClock) {
    // A play that has made the call for help and nothing else of the checklist.
    BoolList ticks;
    // One flag per row, in the order of the content's own table, so the flag meets the right item
    // even if rows are added or moved.
    for (const RequiredItemRow& row : LoadGameContent(YUKI_CONTENT_DIR).inventory.requiredItems)
        ticks.push_back(row.itemName == ItemName::CallForHelp);
    Saved(SaveKeys::OwnedRequiredItems, ticks);
    const std::string steps = YUKI_SCENARIO_STEPS;
    // Used twice, as declining closes the dialogue and the second round has to open the checklist
    // and go through the question again.
    const std::string ask = R"(tap ui/ChecklistButton
advance 1
tap ui/GameOverButton
advance 1
tap ui/NextButton
tap ui/NextButton
tap ui/NextButton
advance 1
expect state dialogue.options == ["夜を越す","まだ動く"]
)";
    Run run =
        PlayScript("include " + steps + "/opening.inc\nexpect state checklist == [\"CallForHelp\"]\n" + ask +
                   "tap ui/NoButton\nadvance 1.5\nexpect state dialogue.open == false\n"
                   "expect state camera.scene == 0\n" +
                   ask + "tap ui/YesButton\ninclude " + steps + "/night-without-shelter.inc\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
}

TEST_F(HeadlessPlay, AFailedExpectationEndsTheRunWithItsLine) {
    // The game is still on the title when the first line runs, so that line fails; the run then
    // ends with code 1, not the 2 of a bad command line.
    Run run = PlayScript("expect state scene == \"GameScene\"\ntap ui/StartButton\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(
        run.err.find(
            "line 1: expect state scene == \"GameScene\": scene is \"TitleScene\", expected \"GameScene\""),
        std::string::npos);
}

// Lines that once ended the program (bytes that are no UTF-8, JSON too deep to write back, more seconds
// than an int counts frames of) are each refused with an answer, and the game goes on to the end of input.
TEST_F(HeadlessPlay, ControlAnswersBrokenLinesAndGoesOn) {
    // The order matters to the checks below: the first four must be refused, and `state` must stay
    // last, at index 5, to show the game still on its title.
    const std::string lines[] = {
        "tap \xff",    "expect state scene == " + std::string(100000, '[') + std::string(100000, ']'),
        "advance 7e7", "advance 1e8",
        "log",         "state"};
    std::ofstream input(dir() / "input.txt");
    for (const std::string& line : lines) input << line << '\n';
    // Closed by hand, as the stream outlives the run and the game could otherwise meet a file with
    // its end still in the buffer.
    input.close();
    Run run = Play("--headless --control --seed 7 --save-dir " + dir().string() + " < " +
                   (dir() / "input.txt").string());
    ASSERT_EQ(run.exitCode, 0) << run.err.substr(0, 2000);
    std::istringstream answers(run.out);
    std::vector<nlohmann::json> read;
    for (std::string line; std::getline(answers, line);) read.push_back(nlohmann::json::parse(line));
    // One answer for each line. No `quit` is sent, so the exit code of 0 also shows that the end
    // of input is a normal way to stop.
    ASSERT_EQ(read.size(), std::size(lines));
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(read[i]["ok"], false) << lines[i].substr(0, 40);
    EXPECT_EQ(read[0]["error"], "no target \xef\xbf\xbd");
    EXPECT_EQ(read[5]["state"]["scene"], "TitleScene");
}

TEST_F(HeadlessPlay, AMisusedCommandLineStopsAtOnce) {
    Run run = Play("--headless");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("--headless needs --control or --script FILE"), std::string::npos);
    EXPECT_EQ(Play("--headless --bogus").exitCode, 2);
}

TEST_F(HeadlessPlay, TheProgramReadsItsFilesFromTheAssetFolderBesideItAndStopsWithoutOne) {
    std::filesystem::path program = dir() / "elsewhere" / "yukiyama";
    std::filesystem::create_directories(program.parent_path());
    // The copy stands in a folder with no assets beside it. It must fail there and not fall back
    // on those next to the built program.
    std::filesystem::copy_file(YUKI_GAME_BINARY, program);
    Run lost = PlayScript("expect state scene == \"TitleScene\"\n", program);
    EXPECT_EQ(lost.exitCode, 1);
    EXPECT_EQ(lost.err, "yukiyama: asset folder " + (program.parent_path() / "assets").string() +
                            ": no content folder in it\n");
    // The program and its script are the same as before; only this link is new, so it alone
    // accounts for the second run's success.
    std::filesystem::create_directory_symlink(
        std::filesystem::path(YUKI_GAME_BINARY).parent_path() / "assets", program.parent_path() / "assets");
    Run found = PlayScript("expect state scene == \"TitleScene\"\n", program);
    EXPECT_EQ(found.exitCode, 0) << found.err;
}

// A font that is missing or no font stops start-up with one line naming it, as a bad content file does.
TEST_F(HeadlessPlay, AMissingOrBrokenFontStopsStartUpNamingIt) {
    namespace fs = std::filesystem;
    fs::path program = dir() / "elsewhere" / "yukiyama";
    fs::path assets = program.parent_path() / "assets";
    fs::path shipped = fs::path(YUKI_GAME_BINARY).parent_path() / "assets";
    fs::create_directories(assets / "fonts");
    fs::copy_file(YUKI_GAME_BINARY, program);
    // Everything but the fonts folder is linked from the built assets, and that folder gets just
    // the other font, so ipag.ttf is the one thing that can stop the start.
    for (const auto& entry : fs::directory_iterator(shipped)) {
        if (entry.path().filename() != "fonts")
            fs::create_symlink(entry.path(), assets / entry.path().filename());
    }
    fs::create_symlink(shipped / "fonts" / "DejaVuSans.ttf", assets / "fonts" / "DejaVuSans.ttf");
    std::string font = (assets / "fonts" / "ipag.ttf").string();
    struct Case {
        const char* bytes;
        const char* fault;
    };
    // A null stands for no file at all, other bytes for a file that is there but is no font.
    // Removing the font first does no harm when there is none.
    for (const Case& c : {Case{nullptr, "missing or unreadable"}, Case{"not a font\n", "not a font"}}) {
        fs::remove(font);
        if (c.bytes) std::ofstream(font) << c.bytes;
        Run run = PlayScript("expect state scene == \"TitleScene\"\n", program);
        EXPECT_EQ(run.exitCode, 1) << c.fault;
        // rfind with position 0 looks only at the start of the text, so the message must open with
        // the program's name, the font's path and the fault.
        EXPECT_EQ(run.err.rfind("yukiyama: " + font + ": " + c.fault, 0), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    }
    // The broken file has to go first, because a link can't be made where a file already stands.
    fs::remove(font);
    fs::create_symlink(shipped / "fonts" / "ipag.ttf", font);
    Run found = PlayScript("expect state scene == \"TitleScene\"\n", program);
    EXPECT_EQ(found.exitCode, 0) << found.err;
}

// A second game on a save folder in use stops at once, touching nothing; once the first is gone, even
// killed, the folder is free again.
TEST_F(HeadlessPlay, ASecondGameOnTheSameSaveFolderStopsAndAKilledOneLeavesItFree) {
    // Gives the folder one known key. The second game must leave it as the only one, and the last
    // run must start from its 97.
    Saved("CurrentTime", 97.0f);
    int input[2], output[2];
    ASSERT_EQ(pipe(input), 0);
    ASSERT_EQ(pipe(output), 0);
    pid_t first = fork();
    ASSERT_NE(first, -1);
    if (first == 0) {
        // The child reads its commands from one pipe and writes its answers to the other, so the
        // test can keep it alive and talk to it while other games run.
        dup2(input[0], 0);
        dup2(output[1], 1);
        close(input[1]);
        close(output[0]);
        execl(YUKI_GAME_BINARY, YUKI_GAME_BINARY, "--headless", "--control", "--save-dir", dir().c_str(),
              static_cast<char*>(nullptr));
        // Reached only if the program could not be started. _exit leaves at once, without running
        // the test program's own exit handlers in the child.
        _exit(127);
    }
    // The parent drops the ends the child uses. If it kept output[1], the read below would wait
    // for ever on a child that died, as the pipe would never reach its end.
    close(input[0]);
    close(output[1]);
    // Once the first game answers, it holds the folder.
    std::string ask = "state\n";
    ASSERT_EQ(write(input[1], ask.data(), ask.size()), static_cast<ssize_t>(ask.size()));
    char byte = 0;
    // One byte of the answer is enough; the rest is never read.
    ASSERT_EQ(read(output[0], &byte, 1), 1);
    Run second = PlayScript("advance 1.1\ntap ui/StartButton\nadvance 3\n");
    EXPECT_EQ(second.exitCode, 1);
    EXPECT_EQ(second.err, "yukiyama: the game is already open on " + dir().string() + "\n");
    // Had the second game played its script, more keys than the one put there could have appeared.
    EXPECT_EQ(SqliteSaveStore(dir() / "save.db").Keys(), (std::vector<std::string>{"CurrentTime"}));

    kill(first, SIGKILL);
    int status = 0;
    // Waits until the killed game is really gone, so the next run can't meet it still holding the
    // folder. Its input stays open up to here, so it can't have ended by itself at the end of
    // input.
    waitpid(first, &status, 0);
    close(input[1]);
    close(output[0]);
    Run after = PlayScript("advance 1.1\ntap ui/StartButton\nadvance 3\nexpect state clock == 97\n");
    EXPECT_EQ(after.exitCode, 0) << after.err;
}

}  // namespace
}  // namespace yuki
