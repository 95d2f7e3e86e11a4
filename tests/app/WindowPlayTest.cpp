#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "engine/render/PixelImage.h"
#include "tests/app/ScreenChecks.h"
#include "tests/support/Pictures.h"

namespace yuki {
namespace {

namespace fs = std::filesystem;

// The opening of a new game: the title's start button, then the first line of its dialogue.
constexpr const char* kOpening = R"(advance 1
expect target ui/StartButton
tap ui/StartButton
advance 3
expect state scene == "GameScene"
expect target ui/NextButton
targets
state
)";

struct Outcome {
    int exitCode;
    std::string out, err;
};

// A file that cannot be opened reads as an empty string, just like an empty one.
std::string Read(const fs::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// The real executable, each run in a save folder of its own; standard input from `input`.
class WindowPlay : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "yuki-window-play-XXXXXX").string();
        // mkdtemp writes the unique name over the X's in place, so the folder's path is read back
        // from `pattern`.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    // `environment`: a change to it for this run, as env(1) takes it.
    Outcome Play(const std::string& arguments, const std::string& input,
                 const std::string& environment = "") {
        std::string name = "run" + std::to_string(++_runs);
        fs::create_directory(dir / name);
        std::ofstream(dir / name / "in.txt") << input;
        std::string command = "env " + environment + " " + YUKI_GAME_BINARY + " --seed 3 --save-dir " +
                              (dir / name).string() + " " + arguments + " < " +
                              (dir / name / "in.txt").string() + " > " + (dir / name / "out").string() +
                              " 2> " + (dir / name / "err").string();
        int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(dir / name / "out"),
                Read(dir / name / "err")};
    }
    Outcome Script(const std::string& mode, const std::string& script) {
        std::ofstream(dir / "script.txt") << script;
        return Play(mode + " --script " + (dir / "script.txt").string(), "");
    }

    fs::path dir;

  private:
    int _runs = 0;
};

TEST_F(WindowPlay, AScriptInTheWindowAnswersAsWithoutOne) {
    Outcome headless = Script("--headless", kOpening);
    Outcome windowed = Script("", kOpening);
    ASSERT_EQ(headless.exitCode, 0) << headless.err;
    ASSERT_EQ(windowed.exitCode, 0) << windowed.err;
    // Both runs have the same seed and an empty save folder, so the answers can be compared byte
    // for byte, the `targets` and `state` lines included.
    EXPECT_EQ(windowed.out, headless.out);
    EXPECT_NE(windowed.out.find("ui/NextButton"), std::string::npos);
}

TEST_F(WindowPlay, CommandsOnStandardInputDriveTheWindowUntilQuit) {
    Outcome run =
        Play("--control",
             "advance 1\ntap ui/StartButton\nadvance 3\nexpect state scene == \"GameScene\"\nquit\nstate\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // One line for each of the first five commands, quit included; a sixth would be the answer to
    // `state`.
    EXPECT_EQ(run.out, "{\"ok\":true}\n{\"ok\":true}\n{\"ok\":true}\n{\"ok\":true}\n{\"ok\":true}\n")
        << "nothing after quit";
}

// Where no display answers, the window cannot open and the game runs offscreen: it says so, once, unless
// offscreen is what was asked for.
TEST_F(WindowPlay, WithoutADisplayItSaysItRunsOffscreen) {
    const std::string said = "video: no display to open the window on, running offscreen: nothing is shown";
    auto count = [&said](const std::string& err) {
        std::size_t times = 0;
        for (std::size_t at = err.find(said); at != std::string::npos; at = err.find(said, at + 1)) ++times;
        return times;
    };
    Outcome unasked = Play("--control", "state\nquit\n",
                           "-u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER");
    ASSERT_EQ(unasked.exitCode, 0) << unasked.err;
    EXPECT_EQ(count(unasked.err), 1u) << unasked.err;
    EXPECT_NE(unasked.out.find("TitleScene"), std::string::npos) << "and it plays on";
    Outcome asked = Play("--control", "quit\n", "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen");
    ASSERT_EQ(asked.exitCode, 0) << asked.err;
    EXPECT_EQ(count(asked.err), 0u) << asked.err;
}

TEST_F(WindowPlay, ScreenshotWritesTheGameFrameAndHeadlessHasNone) {
    fs::path shot = dir / "opening.png";
    std::string script = std::string(kOpening) + "screenshot " + shot.string() + "\n";
    Outcome windowed = Script("", script);
    ASSERT_EQ(windowed.exitCode, 0) << windowed.err;
    auto image = ReadPng(shot.string());
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 540);
    EXPECT_EQ(image->height, 960);
    EXPECT_GT(test::DistinctColours(*image), 100u) << "the game's buttons and text, not a cleared screen";

    // The windowed run's picture has to go first, or the last check would find it and blame the
    // headless run.
    fs::remove(shot);
    Outcome headless = Script("--headless", script);
    EXPECT_EQ(headless.exitCode, 1);
    EXPECT_NE(headless.out.find(R"({"error":"no picture without a window","ok":false})"), std::string::npos);
    EXPECT_FALSE(fs::exists(shot));
}

TEST_F(WindowPlay, AScreenshotThatCannotBeWrittenFailsTheScript) {
    Outcome run =
        Script("", "screenshot " + (dir / "no-such-folder" / "shot.png").string() + "\nadvance 1\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("line 1: screenshot"), std::string::npos) << run.err;
}

// Where the script's `targets` answers put each name, in window pixels.
std::vector<std::map<std::string, Vec2>> TargetAnswers(const std::string& out) {
    // One map for each `targets` command, in script order, so a test's index follows the order of
    // its commands. A name listed twice in one answer keeps its last position.
    std::vector<std::map<std::string, Vec2>> answers;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        // With exceptions off, a line that is not JSON parses to a discarded value, which is not
        // an object and is skipped below.
        auto answer = nlohmann::json::parse(line, nullptr, false);
        if (!answer.is_object() || !answer.contains("targets")) continue;
        std::map<std::string, Vec2>& spots = answers.emplace_back();
        // Answers are in reference units: (540, 960) becomes (270, 480) in the 540 x 960 window.
        for (const auto& t : answer["targets"])
            spots[t["name"].get<std::string>()] =
                Vec2{t["x"].get<float>(), t["y"].get<float>()} * test::kWindowScale;
    }
    return answers;
}

TEST_F(WindowPlay, TheTitleAndTheGameScreensAreDrawnWithTheirTexts) {
    using test::ExpectPicture;
    using test::ExpectTextLine;
    auto shot = [this](const char* name) { return "screenshot " + (dir / name).string() + "\n"; };
    // `targets` is asked twice, on the title and on the field, giving targets[0] and targets[1].
    // The other screens are checked at written-out positions.
    std::string script = "advance 1.1\ntargets\n" + shot("title.png") + "tap ui/StartButton\nadvance 3\n" +
                         shot("opening.png") + test::Repeat("tap ui/NextButton\n", 5) +
                         "advance 0.5\ntap ui/ExplainCloseButton\nadvance 1\ntap ui/TurnLeft\nadvance 1.5\n" +
                         "targets\n" + shot("field.png") + "tap ui/ChecklistButton\nadvance 1\n" +
                         shot("checklist.png") + "tap ui/ChecklistCloseButton\nadvance 0.5\n" +
                         "tap ui/EndingGalleryButton\nadvance 1\n" + shot("gallery.png");
    Outcome run = Script("", script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto targets = TargetAnswers(run.out);
    ASSERT_EQ(targets.size(), 2u);
    // An unreadable picture becomes a default image, so the failure shows in the checks below
    // instead of as a read of an empty optional.
    auto picture = [this](const char* name) { return ReadPng((dir / name).string()).value_or(PixelImage{}); };

    PixelImage title = picture("title.png");
    ExpectPicture(title, 200, "title");
    // The last two numbers are half sizes in window pixels, here a 280 x 50 box. Its edge should
    // fall on the caption's background, since ink is measured against the edge's median
    // brightness.
    ExpectTextLine(title, targets[0]["ui/StartButton"], "はじめる", 140, 25);
    ExpectTextLine(title, targets[0]["ui/QuitButton"], "終了", 140, 25);

    PixelImage opening = picture("opening.png");
    // Colours are counted in rows 200 to 579 only, so the dialogue line at row 626 cannot help
    // reach the 500.
    ExpectPicture(opening, 500, "the opening over the first slope", 200, 580);
    ExpectTextLine(opening, {150, 626}, "……うっ、いたた。", 130, 20);

    PixelImage field = picture("field.png");
    ExpectPicture(field, 500, "the first slope", 200, 620);
    ExpectTextLine(field, targets[1]["ui/ChecklistButton"], "必要なもの", 62, 20);
    ExpectTextLine(field, targets[1]["ui/HintButton"], "ヒント", 48, 20);
    EXPECT_TRUE(targets[1].count("world/0/items/Knife")) << "the view with the knife";

    PixelImage checklist = picture("checklist.png");
    ExpectPicture(checklist, 500, "checklist");
    ExpectTextLine(checklist, {270, 142}, "生きのびるために必要なこと", 200, 22);

    // The ending screen itself is drawn by the endings' look test; a whole ending would double this run.
    PixelImage gallery = picture("gallery.png");
    ExpectPicture(gallery, 500, "the endings gallery");
    ExpectTextLine(gallery, {270, 150}, "エンディング一覧", 160, 22);
}

// The same screens in a landscape window: the interface is the portrait column at the window's full height
// in the middle, the 3D view fills the sides, and the reference points of the targets lead to the column.
TEST_F(WindowPlay, InALandscapeWindowTheInterfaceIsAColumnOverTheWholeView) {
    auto shot = [this](const char* name) { return "screenshot " + (dir / name).string() + "\n"; };
    std::string script = "advance 1.1\ntap ui/StartButton\nadvance 3\n" +
                         test::Repeat("tap ui/NextButton\n", 5) +
                         "advance 0.5\ntap ui/ExplainCloseButton\nadvance 1\ntargets\n" + shot("field.png");
    Outcome run = Script("--window 1280x720", script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::map<std::string, Vec2>> answers = TargetAnswers(run.out);
    ASSERT_EQ(answers.size(), 1u);
    PixelImage field = ReadPng((dir / "field.png").string()).value_or(PixelImage{});
    ASSERT_EQ(field.width, 1280);
    ASSERT_EQ(field.height, 720);
    // Window pixels of a reference point: the column is 720 / 1920 of the reference, 405 wide, centred.
    constexpr float kScale = 720.0f / 1920;
    // 437.5 is the left margin, (1280 - 405) / 2. The reference centre (540, 960) gives 437.5 +
    // 202.5 = 640 and 360, the middle of the window.
    auto at = [](Vec2 reference) { return Vec2{437.5f + reference.x * kScale, reference.y * kScale}; };
    // TargetAnswers has already halved the point for the portrait window; this undoes it, so 270
    // is 540 again before `at` applies this window's scale.
    Vec2 checklist = answers[0]["ui/ChecklistButton"] * (1 / test::kWindowScale);
    EXPECT_GT(checklist.x, 0);
    EXPECT_LT(checklist.x, 1080);
    test::ExpectTextLine(field, at(checklist), "必要なもの", 50, 12);
    // The view beside the column is the field itself, not a fill: many colours left and right.
    std::set<std::uint32_t> left, right;
    // The column covers about x 437 to 843. The samples reach 398 on the left and go down to 881
    // on the right, so no interface pixel adds to either count.
    for (int y = 0; y < 720; y += 2)
        for (int x = 0; x < 400; x += 2) {
            // Packs red, green and blue into one number and leaves alpha out, so pixels differing
            // only in alpha count as one colour.
            auto colour = [&](int px) {
                const std::uint8_t* p = &field.rgba[(static_cast<std::size_t>(y) * 1280 + px) * 4];
                return std::uint32_t(p[0] | p[1] << 8 | p[2] << 16);
            };
            left.insert(colour(x));
            right.insert(colour(1279 - x));
        }
    EXPECT_GT(left.size(), 200u);
    EXPECT_GT(right.size(), 200u);
}

// With no advert network configured (the default) the strip a banner would take along the bottom edge is
// the field's own picture; the stand-in adverts, asked for, draw their flat "広告（見本）" banner there.
TEST_F(WindowPlay, TheBannersStripShowsTheFieldUnlessTheSampleAdvertsAreAsked) {
    std::string script = "advance 1.1\ntap ui/StartButton\nadvance 3\n" +
                         test::Repeat("tap ui/NextButton\n", 5) +
                         "advance 0.5\ntap ui/ExplainCloseButton\nadvance 2\nscreenshot " +
                         (dir / "field.png").string() + "\n";
    std::map<std::string, float> brightness;
    // The stand-in network fails a load now and then; with this seed the banner loads.
    for (const std::string mode : {"--seed 7", "--sample-adverts --seed 7"}) {
        Outcome run = Script(mode, script);
        ASSERT_EQ(run.exitCode, 0) << mode << run.err;
        PixelImage field = ReadPng((dir / "field.png").string()).value_or(PixelImage{});
        ASSERT_EQ(field.height, 960);
        // Below the inventory bar, whose bottom edge stands at 1760 of the reference canvas.
        brightness[mode] = test::FillBrightness(field, {0, 884, 540, 960});
    }
    EXPECT_GT(brightness["--seed 7"], 0.6f) << "the field's snow";
    EXPECT_LT(brightness["--sample-adverts --seed 7"], 0.25f) << "the stand-in's dark banner";
}

}  // namespace
}  // namespace yuki
