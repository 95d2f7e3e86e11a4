/*
 * Feeds hand-made SDL events through SDL's own queue and checks the engine events the backend
 * makes of them. After the first test, each one calls Pump once to empty the queue of whatever
 * opening the window left there, then pushes its events, pumps again and compares. Leaving out
 * that first Pump would mix start-up events into the counts. The backend comes from the base
 * fixture and keeps state between pumps, such as pointer ids and focus, so the order of pushes
 * matters.
 */
#include <gtest/gtest.h>

#include "engine/platform/sdl/SdlKeys.h"
#include "engine/render/Gl.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace yuki {
namespace {

class SdlBackendTest : public GlTest {
  protected:
    // Each call starts from an empty vector, so the result holds this frame's events alone. The
    // frame time that BeginFrame returns is dropped.
    std::vector<InputEvent> Pump() {
        std::vector<InputEvent> events;
        backend->BeginFrame(events);
        return events;
    }

    // SDL gives finger positions as fractions of the window from 0 to 1, not as pixels. The
    // default touch id stands for an ordinary touch device.
    static void PushFinger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = touch;
        e.tfinger.fingerId = finger;
        e.tfinger.x = x;
        e.tfinger.y = y;
        SDL_PushEvent(&e);
    }

    // Unlike finger positions, x and y are already window pixels. `which` is the mouse id, through
    // which SDL marks mouse events it made from touches.
    static void PushMouseButton(Uint32 type, Uint32 which, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        SDL_PushEvent(&e);
    }
};

TEST_F(SdlBackendTest, OpensAPortraitWindowWithAModernContext) {
    EXPECT_TRUE(backend->hasWindow());
    EXPECT_EQ(backend->width(), 540);
    EXPECT_EQ(backend->height(), 960);
    // On a high-density display the drawable has more pixels than the window has units, so only a
    // lower bound can be checked.
    EXPECT_GE(backend->drawableWidth(), backend->width());
    EXPECT_GE(backend->drawableHeight(), backend->height());
    EXPECT_TRUE(gl::IsDesktop());
    EXPECT_GE(gl::Version(), 33);
    std::vector<InputEvent> events;
    double dt = backend->BeginFrame(events);
    EXPECT_GT(dt, 0.0);
    EXPECT_LE(dt, 0.25);
}

TEST_F(SdlBackendTest, TouchFingersArePointersFromOneInWindowPixels) {
    Pump();
    // The large SDL finger ids map to the lowest free pointer id from 1 up: 9001 becomes 1 and 77
    // becomes 2. Id 0 is the mouse's.
    PushFinger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 77, 0.1f, 0.9f);
    PushFinger(SDL_FINGERMOTION, 9001, 0.6f, 0.25f);
    PushFinger(SDL_FINGERUP, 9001, 0.6f, 0.25f);
    PushFinger(SDL_FINGERDOWN, 5, 1.0f, 1.0f);       // takes the freed id 1
    PushFinger(SDL_FINGERMOTION, 1234, 0.5f, 0.5f);  // never went down
    auto events = Pump();
    using T = InputEvent::Type;
    // Positions are the fractions times the 540 by 960 window: 0.5 * 540 = 270 and 0.25 * 960 =
    // 240. Six pushes give five rows, because the finger that never went down yields nothing.
    struct Expected {
        T type;
        int id;
        Vec2 at;
    } expected[] = {
        {T::PointerDown, 1, {270, 240}}, {T::PointerDown, 2, {54, 864}},  {T::PointerMove, 1, {324, 240}},
        {T::PointerUp, 1, {324, 240}},   {T::PointerDown, 1, {540, 960}},
    };
    // This must stop the test on a mismatch, since the loop indexes `expected` by the number of
    // events received.
    ASSERT_EQ(events.size(), std::size(expected));
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].type, expected[i].type) << i;
        EXPECT_EQ(events[i].pointerId, expected[i].id) << i;
        // Fractions such as 0.1f are not exact in binary, so the scaled positions need a
        // tolerance.
        EXPECT_NEAR(events[i].position.x, expected[i].at.x, 0.01f) << i;
        EXPECT_NEAR(events[i].position.y, expected[i].at.y, 0.01f) << i;
    }
}

TEST_F(SdlBackendTest, MouseIsPointerZeroAndSyntheticCopiesAreDropped) {
    Pump();
    // SDL can mirror a touch as a mouse event and the reverse. If the copies got through, one tap
    // would count as two presses.
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID, 10, 10);  // a tap's mouse copy
    PushFinger(SDL_FINGERDOWN, 3, 0.5f, 0.5f, SDL_MOUSE_TOUCHID);     // a click's touch copy
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 0, 100, 200);
    PushMouseButton(SDL_MOUSEBUTTONUP, 0, 101, 201);
    auto events = Pump();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, InputEvent::Type::PointerDown);
    EXPECT_EQ(events[0].pointerId, 0);
    // Mouse positions arrive unscaled, so whole numbers compare exactly here.
    EXPECT_EQ(events[0].position, (Vec2{100, 200}));
    EXPECT_EQ(events[1].type, InputEvent::Type::PointerUp);
    EXPECT_EQ(events[1].position, (Vec2{101, 201}));
}

TEST_F(SdlBackendTest, KeysAndQuitComeThroughAndF11TogglesFullScreen) {
    Pump();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_ESCAPE;
    // SDL_PushEvent copies the event into the queue, so the same struct can be altered and pushed
    // again.
    SDL_PushEvent(&key);
    key.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&key);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    // Read before Pump, because the toggle happens while the events are being handled.
    bool wasFullscreen = backend->isFullscreen();
    auto events = Pump();
    // Three events went in and two come out: F11 is used up by the window.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, InputEvent::Type::Key);
    EXPECT_EQ(events[0].key, Key::Escape);
    EXPECT_EQ(events[1].type, InputEvent::Type::Quit);
    EXPECT_NE(backend->isFullscreen(), wasFullscreen);
}

TEST_F(SdlBackendTest, SdlKeysArriveAsTheEngineKeysAndOthersNotAtAll) {
    const std::pair<SDL_Keycode, Key> known[] = {
        {SDLK_LEFT, Key::Left},
        {SDLK_RIGHT, Key::Right},
        {SDLK_UP, Key::Up},
        {SDLK_DOWN, Key::Down},
        {SDLK_BACKSPACE, Key::Backspace},
        {SDLK_RETURN, Key::Return},
        {SDLK_KP_ENTER, Key::KeypadEnter},
        {SDLK_SPACE, Key::Space},
        {SDLK_ESCAPE, Key::Escape},
    };
    Pump();
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    // Nine known keys, each followed by Q, make 18 pushes. Nine events must come back in table
    // order, as the check below pairs them by index.
    for (const auto& [code, expected] : known) {
        key.key.keysym.sym = code;
        SDL_PushEvent(&key);
        key.key.keysym.sym = SDLK_q;  // no name of ours: dropped
        SDL_PushEvent(&key);
    }
    auto events = Pump();
    ASSERT_EQ(events.size(), std::size(known));
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].type, InputEvent::Type::Key) << i;
        EXPECT_EQ(events[i].key, known[i].second) << KeyName(known[i].second);
    }
    EXPECT_EQ(KeyFromSdl(SDLK_F11), Key::F11) << "the window takes F11 itself, but it has a name";
    EXPECT_EQ(KeyFromSdl(SDLK_a), std::nullopt);
}

TEST_F(SdlBackendTest, ResizingTheWindowIsReported) {
    Pump();
    SDL_SetWindowSize(backend->window(), 600, 800);
    auto events = Pump();
    // The resize comes from a real window call, which may bring other window events along, so it
    // is searched for instead of expected at a fixed index.
    auto resize = std::find_if(events.begin(), events.end(),
                               [](const InputEvent& e) { return e.type == InputEvent::Type::Resize; });
    ASSERT_NE(resize, events.end());
    EXPECT_EQ(resize->width, 600);
    EXPECT_EQ(resize->height, 800);
    EXPECT_EQ(backend->width(), 600);
}

TEST_F(SdlBackendTest, FocusIsReportedOnlyWhenTheWindowGoesToTheBackgroundOrComesBack) {
    Pump();
    // Each window event and the focus the game is then told of; nothing when being in front did not change.
    const std::pair<SDL_WindowEventID, int> steps[] = {
        {SDL_WINDOWEVENT_FOCUS_LOST, 0},    {SDL_WINDOWEVENT_MINIMIZED, -1},
        {SDL_WINDOWEVENT_FOCUS_GAINED, -1}, {SDL_WINDOWEVENT_RESTORED, 1},
        {SDL_WINDOWEVENT_FOCUS_GAINED, -1}, {SDL_WINDOWEVENT_MINIMIZED, 0},
        {SDL_WINDOWEVENT_MAXIMIZED, 1},
    };
    // Each step is pumped by itself and builds on the state left by the one before; -1 means no
    // report. Gaining focus while still minimized says nothing, then restoring reports 1, and a
    // further focus gain is again silent.
    for (auto [event, told] : steps) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.windowID = SDL_GetWindowID(backend->window());
        e.window.event = static_cast<Uint8>(event);
        SDL_PushEvent(&e);
        // Collecting the reports in a list makes a repeated report fail as well as a wrong one.
        std::vector<int> focus;
        for (const InputEvent& out : Pump())
            if (out.type == InputEvent::Type::Focus) focus.push_back(out.focused ? 1 : 0);
        EXPECT_EQ(focus, told < 0 ? std::vector<int>{} : std::vector<int>{told})
            << "window event " << int(event);
    }
}

}  // namespace
}  // namespace yuki
