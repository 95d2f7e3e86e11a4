#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/HeadlessBackend.h"

namespace yuki {
namespace {

class FrameLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::Reset();
        Application::ResetQuit();
    }
    void TearDown() override { Application::ResetQuit(); }
    World world;
    HeadlessBackend backend;
    FrameLoop loop{world, backend};
};

TEST_F(FrameLoopTest, HeadlessSecondIsThirtyFramesWithoutDrift) {
    EXPECT_EQ(loop.RunFor(1.0), 30);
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
    EXPECT_FALSE(loop.RunFrame());
    EXPECT_FALSE(loop.RunFrame()) << "stays stopped";
    EXPECT_EQ(loop.RunFor(5.0), 0);
}

}  // namespace
}  // namespace yuki
