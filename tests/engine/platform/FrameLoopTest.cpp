/*
 * Drives the frame loop without a window and checks what happens in a frame and in which order.
 * Tests push events into the headless back end, run frames by count or by seconds, and observe
 * through the handlers they set on the loop. Time and the quit request are process-wide, so the
 * fixture resets them around each test. The last test watches the save file from outside at the
 * moment each frame is shown.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/save/SqliteSaveStore.h"
#include "tests/support/TempDir.h"

namespace yuki {
namespace {

class FrameLoopTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Application::ResetQuit();
    }
    // A quit left set by one test would otherwise stop the loops of whatever runs next in the
    // process.
    void TearDown() override { Application::ResetQuit(); }
    World world;
    HeadlessBackend backend;
    // The loop is built from world and backend, so it must stay declared after them.
    FrameLoop loop{world, backend};
};

TEST_F(FrameLoopTest, HeadlessSecondIsThirtyFramesWithoutDrift) {
    EXPECT_EQ(loop.RunFor(1.0), 30);
    // 3000 further frames bring the clock to 101 seconds. It must have reached that yet not half a
    // frame more (1/60 s), which catches rounding that builds up over many frames.
    EXPECT_EQ(loop.RunFor(100.0), 3000);
    EXPECT_TRUE(Time::Reached(101.0));
    EXPECT_FALSE(Time::Reached(101.0 + 1.0 / 60));
}

TEST_F(FrameLoopTest, InjectedPointerArrivesWithNextFrameAndDrawingPrecedesRemoval) {
    std::vector<InputEvent::Type> seen;
    std::vector<std::string> order;
    GameObject& doomed = GameObject::Create("doomed");
    loop.SetInputHandler([&](const std::vector<InputEvent>& events) {
        for (const auto& e : events) seen.push_back(e.type);
    });
    // Destroy only marks the object: the frame in progress still draws it and removes it
    // afterwards, so the second frame no longer finds it.
    loop.SetRenderer([&] { order.push_back(world.Find("doomed") ? "drawn with object" : "drawn without"); });
    backend.Press({100, 200});
    backend.Release({100, 200});
    Destroy(doomed);
    loop.RunFrame();
    loop.RunFrame();
    EXPECT_EQ(seen, (std::vector{InputEvent::Type::PointerDown, InputEvent::Type::PointerUp}));
    EXPECT_EQ(order, (std::vector<std::string>{"drawn with object", "drawn without"}));
}

TEST_F(FrameLoopTest, QuitFromGameOrWindowEndsTheLoop) {
    loop.RunFrame();
    InputEvent close;
    close.type = InputEvent::Type::Quit;
    backend.Push(close);
    // The frame that receives the close event already reports the end, and after that RunFor runs
    // no frames at all.
    EXPECT_FALSE(loop.RunFrame());
    EXPECT_FALSE(loop.RunFrame()) << "stays stopped";
    EXPECT_EQ(loop.RunFor(5.0), 0);
}

// Counts updates and routine steps separately, so a test can tell whether both stop while the loop
// is paused.
class Ticker : public ComponentOf<Ticker> {
  public:
    int updates = 0;
    int routineSteps = 0;
    void Begin() { StartRoutine(Count()); }

  protected:
    void Update() override { ++updates; }

  private:
    Routine Count() {
        for (;;) {
            // Waiting before counting means that starting the routine adds no step; the first is
            // counted when a later frame resumes it.
            co_await NextFrame();
            ++routineSteps;
        }
    }
};

TEST_F(FrameLoopTest, WhileInTheBackgroundTheGameHoldsAndOnlyDrawingGoesOn) {
    auto& ticker = GameObject::Create("ticker").AddComponent<Ticker>();
    ticker.Begin();
    int draws = 0, inputs = 0;
    std::vector<bool> told;
    loop.SetRenderer([&] { ++draws; });
    loop.SetInputHandler(
        [&](const std::vector<InputEvent>& events) { inputs += static_cast<int>(events.size()); });
    loop.SetPauseListener([&](bool paused) { told.push_back(paused); });
    auto focus = [this](bool focused) {
        InputEvent e;
        e.type = InputEvent::Type::Focus;
        e.focused = focused;
        backend.Push(e);
    };
    loop.RunFor(1.0);
    // Thirty frames have run by now. These counts are the baseline that must not move while the
    // loop is paused.
    const int updates = ticker.updates, steps = ticker.routineSteps;
    inputs = 0;
    focus(false);
    for (int i = 0; i < 30; ++i) {
        // A press goes in on each background frame, yet the handler must see none of the thirty.
        backend.Press({10, 10});
        loop.RunFrame();
    }
    EXPECT_TRUE(loop.paused());
    EXPECT_NEAR(Time::time(), 1.0, Time::kEpsilon) << "the clock stands";
    EXPECT_EQ(ticker.updates, updates);
    EXPECT_EQ(ticker.routineSteps, steps);
    EXPECT_EQ(inputs, 1)
        << "only the focus change; what the player does to a window in the background is dropped";
    // Thirty frames before the pause and thirty during it: drawing never stops.
    EXPECT_EQ(draws, 60);
    // A repeated loss of focus while already paused must not call the listener again. Both events
    // arrive in one frame, and that same frame already runs the game.
    focus(false);
    focus(true);
    loop.RunFrame();
    EXPECT_FALSE(loop.paused());
    EXPECT_EQ(ticker.updates, updates + 1);
    EXPECT_NEAR(Time::time(), 1.0 + HeadlessBackend::kFrameSeconds, Time::kEpsilon)
        << "and goes on from there";
    EXPECT_EQ(told, (std::vector<bool>{true, false})) << "told once each way";
    focus(false);
    // The clock stands while paused, so waiting for five seconds of game time would never end.
    // RunFor returns after the one frame that takes in the focus change.
    EXPECT_EQ(loop.RunFor(5.0), 1) << "a paused loop does not wait for ever";
}

// A back end that looks at the save file, as another program would, at the moment each frame shows.
class WatchedBackend : public HeadlessBackend {
  public:
    // Must be set before the first frame, since calling an empty std::function throws.
    std::function<void()> onShow;
    void EndFrame() override { onShow(); }
};

// What a frame saves is in the file, all of it, when the frame shows; at a scene change the file alone,
// without its write-ahead log, holds it too.
TEST_F(FrameLoopTest, AFramesSavesLandTogetherBeforeItShowsAndASceneChangeFoldsThemIntoTheFile) {
    // Declared before the store, so the directory is destroyed after it.
    TempDir dir;
    SqliteSaveStore store(dir.File("save.db"));
    WatchedBackend watched;
    FrameLoop saving{world, watched};
    world.RegisterScene("Next", [] {});
    std::vector<std::vector<std::string>> shownWithKeys, fileAloneKeys;
    watched.onShow = [&] {
        // A second store opened on the same path sees only what has been committed, as another
        // program would.
        shownWithKeys.push_back(SqliteSaveStore(dir.File("save.db")).Keys());
        TempDir copy;
        // Only save.db is copied, so anything still held in the log beside it is absent from the
        // copy.
        std::filesystem::copy_file(dir.File("save.db"), copy.File("save.db"));
        fileAloneKeys.push_back(SqliteSaveStore(copy.File("save.db")).Keys());
    };
    int frame = 0;
    saving.SetInputHandler([&](const std::vector<InputEvent>&) {
        ++frame;
        if (frame == 1) {
            ASSERT_TRUE(store.Save("part", std::int32_t{0}));
            ASSERT_TRUE(store.Save("product", std::int32_t{1}));
            // Both saves have succeeded, but they stay invisible to a second connection until the
            // frame commits them together.
            EXPECT_TRUE(SqliteSaveStore(dir.File("save.db")).Keys().empty())
                << "saved before the frame's end";
        }
        if (frame == 2) {
            // A save and a scene change share this frame, so the new key must be committed and
            // folded into the file before the frame shows.
            ASSERT_TRUE(store.Save("clock", 97.0f));
            world.LoadScene("Next");
        }
    });
    saving.RunFrame();
    saving.RunFrame();
    saving.RunFrame();
    using Keys = std::vector<std::string>;
    // One entry for each frame; the third saves nothing and must still show all three keys.
    EXPECT_EQ(
        shownWithKeys,
        (std::vector<Keys>{{"part", "product"}, {"part", "product", "clock"}, {"part", "product", "clock"}}));
    // Index 1 is the frame that changed the scene. The file alone is not checked for the other
    // frames.
    EXPECT_EQ(fileAloneKeys[1], (Keys{"part", "product", "clock"}));
}

}  // namespace
}  // namespace yuki
