/*
 * Checks that a SteppedBackend with a fixed step drops the focus events of the window it wraps and
 * reports its own frame time, while a step of 0 lets both through.
 */
#include <gtest/gtest.h>

#include "app/SteppedBackend.h"
#include "tests/support/Frames.h"

namespace yuki {
namespace {

// A window that reports it went to the background, and a key, every frame.
class RestlessWindow final : public Backend {
  public:
    double BeginFrame(std::vector<InputEvent>& events) override {
        InputEvent focus;
        focus.type = InputEvent::Type::Focus;
        focus.focused = false;
        InputEvent key;
        key.type = InputEvent::Type::Key;
        events.push_back(focus);
        events.push_back(key);
        return 0.5;
    }
    void EndFrame() override {}
    int width() const override { return 540; }
    int height() const override { return 960; }
    bool hasWindow() const override { return true; }
};

// Runs one frame and keeps just the event types, in the order they arrived; the frame's time goes
// out through `seconds`.
std::vector<InputEvent::Type> Frame(SteppedBackend& backend, double& seconds) {
    std::vector<InputEvent> events;
    seconds = backend.BeginFrame(events);
    std::vector<InputEvent::Type> types;
    for (const InputEvent& e : events) types.push_back(e.type);
    return types;
}

TEST(SteppedBackend, AScriptsFixedStepLeavesOutTheDesktopsFocusButNotItsOwn) {
    using T = InputEvent::Type;
    RestlessWindow window;
    double seconds = 0;
    SteppedBackend scripted(window, test::kFrame);
    InputEvent sent;
    sent.type = T::Focus;
    scripted.Push(sent);
    // The window sent Focus then Key, so a Focus after the Key can only be the pushed one.
    EXPECT_EQ(Frame(scripted, seconds), (std::vector<T>{T::Key, T::Focus}));
    EXPECT_DOUBLE_EQ(seconds, test::kFrame);
    SteppedBackend playing(window, 0);
    EXPECT_EQ(Frame(playing, seconds), (std::vector<T>{T::Focus, T::Key}))
        << "a player's window pauses the game";
    // With no fixed step the window's own 0.5 comes back.
    EXPECT_DOUBLE_EQ(seconds, 0.5);
}

}  // namespace
}  // namespace yuki
