/*
 * Drives a TapRouter with made-up pointer, key and window events and checks which button, collider
 * or miss handler answers. Taps is the shared fixture: its constructor gives the router a flat
 * camera, MakeButton and Target build things that count their taps, and Press, Move and Release
 * feed the router one event at a time. Interface objects are tried before the 3D world, and the
 * topmost one takes the tap. Several tests also compare Targets(), the list of what can be tapped,
 * with what tapping really does. Time moves only through Time::Advance, so long presses and slow
 * drags need no waiting.
 */
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <numeric>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/TapHandler.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/SlideGroup.h"
#include "engine/ui/TapRouter.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace yuki {
namespace {

class TapCounter : public ComponentOf<TapCounter>, public TapHandler {
  public:
    int taps = 0;
    void OnTap() override { ++taps; }
};

// Stands in the way of taps and does nothing with them.
class Wall : public ComponentOf<Wall>, public TapHandler {
  public:
    void OnTap() override {}
    // Answering false makes a tap that ends here count as a miss, although the wall still stops
    // it.
    bool AnswersTap() const override { return false; }
};

class MissCounter : public ComponentOf<MissCounter>, public MissedTapHandler {
  public:
    // Kept in order of arrival, so a test can check both how many misses were told and where each
    // one fell.
    std::vector<Vec2> misses;
    void OnMissedTap(Vec2 at) override { misses.push_back(at); }
};

// The camera of these tests looks along +z; a window pixel (x, y) sees the world line (x, -y).
class Taps : public test::UiFixture {
  protected:
    Taps() {
        // The two functions must stay inverses of each other: pixel to ray, and world point back
        // to pixel. The y axis flips because window y grows downwards and world y upwards. Rays
        // start at z = -100 and run parallel, so an object's depth does not change the pixel it
        // appears at.
        router.SetCamera(
            [](Vec2 p) {
                return std::optional<Ray>(Ray{{p.x, -p.y, -100}, {0, 0, 1}});
            },
            [](Vec3 w) {
                return std::optional<Vec2>(Vec2{w.x, -w.y});
            });
    }

    struct Clickable {
        GameObject& object;
        Button& button;
        // Refers to an element of `clickCounts`, so copies of a Clickable all see the same count
        // and may reset it.
        int& clicks;
    };
    Clickable MakeButton(const char* name, Rect r, GameObject* parent = nullptr) {
        GameObject& o = Panel(name, r, parent);
        auto& b = o.AddComponent<Button>();
        // The listener and the Clickable both hold on to this reference. A deque keeps its
        // elements in place when more are added at the end; a vector could move them.
        int& clicks = clickCounts.emplace_back(0);
        b.AddListener([&clicks] { ++clicks; });
        return {o, b, clicks};
    }
    // A box that answers taps, centred on the window point `at`, `depth` in front of the camera.
    BoxCollider& Target(const char* name, Vec2 at, float depth, TapCounter*& counter) {
        GameObject& o = GameObject::Create(name);
        // Matches the camera above: a target at window point (500, 500) and depth 10 sits at (500,
        // -500, -90). Smaller depths are hit first.
        o.transform().localPosition = {at.x, -at.y, depth - 100};
        o.transform().localScale = {50, 50, 1};
        counter = &o.AddComponent<TapCounter>();
        return o.AddComponent<BoxCollider>();
    }
    // These three take positions in pixels of the window size the router was given, while
    // router.TapAt takes reference units of the 1080 x 1920 canvas. The two agree only when the
    // window is that size, so mind which one a test uses after SetWindowSize.
    void Press(Vec2 at, int id = 0) { router.Handle({InputEvent::Type::PointerDown, id, at}); }
    void Move(Vec2 at, int id = 0) { router.Handle({InputEvent::Type::PointerMove, id, at}); }
    void Release(Vec2 at, int id = 0) { router.Handle({InputEvent::Type::PointerUp, id, at}); }

    int TotalClicks() const { return std::accumulate(clickCounts.begin(), clickCounts.end(), 0); }

    TapRouter router{world};
    std::deque<int> clickCounts;
};

TEST_F(Taps, TopmostButtonWinsAndLabelsLetTapsThrough) {
    Clickable a = MakeButton("A", {0, 0, 200, 200});
    Clickable b = MakeButton("B", {100, 100, 200, 200});
    Widget("Label", {0, 0, 120, 120}).AddComponent<Text>().text = "caption";
    // Both buttons cover (150, 150), and B, made later, lies on top. At (50, 50) there is only A,
    // under the label, which must not catch the tap.
    router.TapAt({150, 150});
    router.TapAt({50, 50});
    EXPECT_EQ(a.clicks, 1);
    EXPECT_EQ(b.clicks, 1);
}

TEST_F(Taps, GuardSwallowsTapsWhateverItsAlphaUnlessItLetsRaycastsThrough) {
    Clickable button = MakeButton("Button", {0, 0, 1080, 1920});
    TapCounter* world = nullptr;
    Target("Box", {500, 500}, 10, world);
    GameObject& fader = Panel("Fader", {0, 0, 1080, 1920});
    auto& group = fader.AddComponent<CanvasGroup>();
    // A fully transparent group still blocks; only `blocksRaycasts` decides.
    group.alpha = 0;

    router.TapAt({500, 500});
    EXPECT_EQ(button.clicks, 0);
    EXPECT_EQ(world->taps, 0);
    group.blocksRaycasts = false;
    router.TapAt({500, 500});
    // Now the button under the fader takes the tap, so the box behind both still gets nothing
    // until the button is hidden too.
    EXPECT_EQ(button.clicks, 1);
    button.object.SetActive(false);
    router.TapAt({500, 500});
    EXPECT_EQ(world->taps, 1) << "with no UI under it the tap reaches the world";
}

// One way to stop a button from answering. `spoil` makes the change, and `reachesWorld` says
// whether the tap then goes on to the box behind the button or is swallowed.
struct SpoilCase {
    const char* name;
    std::function<void(GameObject& button, GameObject& panel)> spoil;
    bool reachesWorld;
};

class SpoiltButtons : public Taps, public ::testing::WithParamInterface<SpoilCase> {};

TEST_P(SpoiltButtons, DoNotAnswer) {
    GameObject& panel = Widget("Panel", {0, 0, 400, 400});
    Clickable b = MakeButton("Button", {0, 0, 400, 400}, &panel);
    TapCounter* behind = nullptr;
    Target("Box", {100, 100}, 10, behind);
    GetParam().spoil(b.object, panel);
    router.TapAt({100, 100});
    EXPECT_EQ(b.clicks, 0);
    EXPECT_EQ(behind->taps, GetParam().reachesWorld ? 1 : 0);
    // The list of targets has to agree with what a tap does, so a spoilt button may not be named
    // there either.
    for (const TapTarget& t : router.Targets()) EXPECT_NE(t.object, &b.object);
}

// The first three cases take away what catches the tap, the object or its image, so the box behind
// is hit. The last three leave the image showing, and it goes on blocking although the button does
// not respond.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpoiltButtons,
    ::testing::Values(
        SpoilCase{"Inactive", [](GameObject& b, GameObject&) { b.SetActive(false); }, true},
        SpoilCase{"ParentInactive", [](GameObject&, GameObject& p) { p.SetActive(false); }, true},
        SpoilCase{"ImageHidden",
                  [](GameObject& b, GameObject&) { b.GetComponent<Image>()->SetEnabled(false); }, true},
        SpoilCase{"NotInteractable",
                  [](GameObject& b, GameObject&) { b.GetComponent<Button>()->interactable = false; }, false},
        SpoilCase{"GroupNotInteractable",
                  [](GameObject&, GameObject& p) { p.AddComponent<CanvasGroup>().interactable = false; },
                  false},
        SpoilCase{"ButtonDisabled",
                  [](GameObject& b, GameObject&) { b.GetComponent<Button>()->SetEnabled(false); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Taps, WorldTapGoesToNearestLiveColliderAndBubblesToAHandler) {
    TapCounter *near = nullptr, *middle = nullptr, *far = nullptr, *farthest = nullptr;
    BoxCollider& nearBox = Target("Near", {500, 500}, 10, near);
    BoxCollider& middleBox = Target("Middle", {500, 500}, 20, middle);
    Target("Far", {500, 500}, 30, far);
    BoxCollider& farthestBox = Target("Farthest", {500, 500}, 40, farthest);
    // The two nearest boxes are taken out in different ways, one by its collider alone and one by
    // its whole object. Far, at depth 30, is then the first live hit, ahead of Farthest at 40.
    nearBox.SetEnabled(false);
    middleBox.gameObject().SetActive(false);
    router.TapAt({500, 500});
    EXPECT_EQ(near->taps + middle->taps + farthest->taps, 0);
    EXPECT_EQ(far->taps, 1);

    // The child has a collider but no handler, and the parent keeps its handler but loses its
    // collider. Moving the parent to z = -95 carries the child along to depth 5, in front of Far,
    // so the ray meets the child first and the tap climbs to the parent.
    GameObject& part = GameObject::Create("Part", &farthestBox.gameObject());
    part.AddComponent<BoxCollider>();
    farthestBox.SetEnabled(false);
    farthestBox.transform().localPosition.z = -95;
    router.TapAt({500, 500});
    EXPECT_EQ(farthest->taps, 1) << "a collider without a handler passes the tap to its parent's";
}

TEST_F(Taps, MovedOrLongPressIsNoTapAndReleaseMustStayOnTheButton) {
    Clickable a = MakeButton("A", {0, 0, 500, 500});
    Clickable b = MakeButton("B", {500, 0, 500, 500});
    Press({100, 100});
    EXPECT_TRUE(a.button.pressed());
    // Sixty pixels is too far for a tap. The press is dropped at once, and coming back to the
    // starting point before the release does not restore it.
    Move({160, 100});
    EXPECT_FALSE(a.button.pressed());
    Release({100, 100});
    Press({100, 100});
    Move({110, 110});
    Release({110, 110});
    EXPECT_EQ(a.clicks, 1) << "a small wobble is still a tap";
    Press({100, 100});
    // Held longer than `tapSeconds` without moving, so only the time can rule this one out.
    Time::Advance(router.tapSeconds + 0.1);
    Release({100, 100});
    // Goes down on A and up on B, across the border at x = 500. Neither may count it, since press
    // and release must be on the same button.
    Press({490, 100});
    Release({510, 100});
    EXPECT_EQ(a.clicks, 1);
    EXPECT_EQ(b.clicks, 0);
}

TEST_F(Taps, DragScrollsTheViewWithinRangeAndClippedButtonsCannotBeTapped) {
    // Half the reference size each way, so one pixel is two canvas units and a mix-up of the two
    // would show in the numbers below.
    router.SetWindowSize({540, 960});
    GameObject& view = Panel("View", {0, 100, 500, 300});
    auto& scroll = view.AddComponent<ScrollRect>();
    GameObject& content = Widget("Content", {0, 0, 500, 1000}, &view);
    scroll.content = content.GetComponent<RectTransform>();
    Clickable row = MakeButton("Row", {0, 0, 500, 100}, &content);

    // Pixel (100, 75) is canvas point (200, 150), on the row at the top of the view. The drag
    // starts on a button, yet it scrolls and does not click.
    Press({100, 75});
    Move({100, 25});
    Release({100, 25});
    EXPECT_EQ(row.clicks, 0);
    EXPECT_FLOAT_EQ(scroll.scrolled(), 100) << "50 window pixels are 100 canvas units";
    // Scrolled by 100, the row now spans y 0 to 100 on the canvas while the view begins at 100, so
    // the tap at y = 50 falls where the row is clipped away.
    router.TapAt({100, 50});
    EXPECT_EQ(row.clicks, 0) << "the row is above the viewport now";
    Press({100, 150});
    Move({100, -1000});
    Release({100, -1000});
    // The content is 1000 high and the view 300, so scrolling stops at 1000 - 300 = 700 however
    // far the finger goes.
    EXPECT_FLOAT_EQ(scroll.scrolled(), 700);
    // Pixel y 60 is canvas y 120, just inside the view. The long drag down must stop at 0.
    Press({100, 60});
    Move({100, 800});
    EXPECT_FLOAT_EQ(scroll.scrolled(), 0);
    Release({100, 800});
    router.TapAt({100, 150});
    EXPECT_EQ(row.clicks, 1);
}

TEST_F(Taps, TwoFingersPinchAndNeitherTaps) {
    Clickable b = MakeButton("B", {0, 0, 1080, 1920});
    std::vector<float> pinches;
    router.SetPinchListener([&](float s) { pinches.push_back(s); });
    Press({100, 100}, 1);
    Press({200, 100}, 2);
    // The fingers start 100 apart and move to 200 apart, a factor of 2, then back to 100, a factor
    // of 0.5. Each factor is relative to the previous distance; measured from the start, the
    // second would be 1.
    Move({300, 100}, 2);
    Move({200, 100}, 2);
    // The button fills the canvas, so either finger lifting would click it if a pinch could still
    // end as a tap.
    Release({100, 100}, 1);
    Release({200, 100}, 2);
    ASSERT_EQ(pinches.size(), 2u);
    EXPECT_FLOAT_EQ(pinches[0], 2);
    EXPECT_FLOAT_EQ(pinches[1], 0.5f);
    EXPECT_EQ(b.clicks, 0);
}

TEST_F(Taps, AFingerSlidingAlongARowClicksEachButtonItMovesOnto) {
    GameObject& row = Widget("Row", {0, 0, 400, 100});
    row.AddComponent<SlideGroup>();
    std::vector<Clickable> steps;
    // Steps are 90 wide and 100 apart, covering x 0 to 90, 100 to 190, 200 to 290 and 300 to 390.
    for (int i = 0; i < 4; ++i) steps.push_back(MakeButton("Step", {100.0f * i, 0, 90, 100}, &row));
    Clickable outside = MakeButton("Outside", {400, 0, 100, 100});
    steps[2].button.interactable = false;
    Press({50, 50});
    // 140 enters the second step and 160 stays on it, one click. 250 is on the disabled step, 350
    // clicks the fourth and 450 is outside the row. 150 enters the second step again for its
    // second click, and 40 is back on the first, which ends with one click in all, so the release
    // adds none.
    for (float x : {140.0f, 160.0f, 250.0f, 350.0f, 450.0f, 150.0f, 40.0f}) Move({x, 50});
    Release({40, 50});
    std::vector<int> clicks;
    for (const Clickable& c : steps) clicks.push_back(c.clicks);
    EXPECT_EQ(clicks, (std::vector<int>{1, 2, 0, 1})) << "once per arrival, the disabled step skipped";
    EXPECT_EQ(outside.clicks, 0) << "only the row's own buttons";
    router.TapAt({50, 50});
    EXPECT_EQ(steps[0].clicks, 2) << "a tap on a step is still a tap";
}

TEST_F(Taps, AKeyTapsTheFirstOfItsButtonsThatATapCouldReach) {
    Clickable open = MakeButton("Open", {0, 0, 200, 200});
    Clickable close = MakeButton("Close", {300, 0, 200, 200});
    // The names are tried in this order, and the first button that can be tapped gets the click.
    router.BindKey(Key::Escape, {"Open", "Close"});
    // No object has this name, so the key must do nothing. Key::Right further down is not bound at
    // all.
    router.BindKey(Key::Left, {"Missing"});
    auto key = [this](Key code) {
        InputEvent e;
        e.type = InputEvent::Type::Key;
        e.key = code;
        router.Handle(e);
    };
    key(Key::Escape);
    EXPECT_EQ(open.clicks, 1);
    EXPECT_EQ(close.clicks, 0);
    // Covers the whole of Open but ends at x = 250, short of Close at 300.
    Panel("Cover", {0, 0, 250, 250});
    key(Key::Escape);
    EXPECT_EQ(open.clicks, 1) << "a covered button cannot be tapped, so its key passes on";
    EXPECT_EQ(close.clicks, 1);
    // Open is still covered and Close no longer responds, so Escape has no button left. The total
    // stays at one click each.
    close.button.interactable = false;
    key(Key::Escape);
    key(Key::Left);
    key(Key::Right);
    EXPECT_EQ(TotalClicks(), 2);
}

// A flick from `from` to `to` over `seconds`, and the button it taps: 'L' (towards the left), 'R' or none.
struct FlickCase {
    const char* name;
    Vec2 from, to;
    double seconds;
    char taps;
};

class Flicks : public Taps, public ::testing::WithParamInterface<FlickCase> {};

TEST_P(Flicks, TapTheButtonOfTheirSideOnlyWhenFastFarAndSidewaysOverTheView) {
    // The buttons lie at y 1700 to 1900, far below the path of the flicks, so only the binding can
    // click them.
    Clickable left = MakeButton("L", {0, 1700, 200, 200});
    Clickable right = MakeButton("R", {880, 1700, 200, 200});
    // Something of the interface for the last case to start on. The other cases begin below it,
    // over the open view.
    Panel("Bar", {0, 0, 1080, 300});
    TapCounter* world = nullptr;
    Target("Ground", {540, 1000}, 10, world);
    router.BindFlick("L", "R");
    const FlickCase& c = GetParam();
    Press(c.from);
    // The clock moves on between the two moves, so the whole flick lasts `seconds` from press to
    // release.
    Move(Lerp(c.from, c.to, 0.5f));
    Time::Advance(c.seconds);
    Move(c.to);
    Release(c.to);
    EXPECT_EQ(left.clicks, c.taps == 'L' ? 1 : 0);
    EXPECT_EQ(right.clicks, c.taps == 'R' ? 1 : 0);
    EXPECT_EQ(world->taps, 0) << "a flick is no tap on what lies under it";
}

// Each failing case breaks a rule that the first two keep. ShortDrag covers 140 pixels instead of
// 400, SlowDrag is the first flick again over a full second, and Steep goes 200 down for 300
// across, where the accepted one to the right goes 100 for 400. The last is long and fast but
// starts on the bar.
INSTANTIATE_TEST_SUITE_P(Cases, Flicks,
                         ::testing::Values(FlickCase{"TowardsTheLeft", {800, 1000}, {400, 1000}, 0.2, 'L'},
                                           FlickCase{"TowardsTheRight", {300, 1000}, {700, 1100}, 0.2, 'R'},
                                           FlickCase{"ShortDrag", {540, 1000}, {400, 1000}, 0.2, 0},
                                           FlickCase{"SlowDrag", {800, 1000}, {400, 1000}, 1.0, 0},
                                           FlickCase{"Steep", {800, 800}, {500, 1000}, 0.2, 0},
                                           FlickCase{
                                               "StartedOnTheInterface", {800, 100}, {400, 100}, 0.2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Taps, APressHeldWhileTheWindowWentAwayIsNoTap) {
    Clickable b = MakeButton("B", {0, 0, 200, 200});
    Press({100, 100});
    InputEvent away;
    away.type = InputEvent::Type::Focus;
    away.focused = false;
    // Losing focus drops the press, so the release that follows has nothing to complete. The tap
    // after it shows that the router is not left stuck.
    router.Handle(away);
    EXPECT_FALSE(b.button.pressed());
    Release({100, 100});
    EXPECT_EQ(b.clicks, 0);
    router.TapAt({100, 100});
    EXPECT_EQ(b.clicks, 1);
}

// A window whose pointer events come in its own pixels, fewer than its drawable's on a high-DPI screen
// or a phone's canvas: a finger put where ReferenceToWindowPixels says reaches what is drawn there, also
// after a resize the same frame (its size is the window's; the drawable keeps the screen's density).
TEST_F(Taps, WindowPixelsAreScaledToTheDrawableTheUiIsLaidOutIn) {
    struct Case {
        const char* name;
        Vec2 window;
        Vec2 drawable;
        bool resizedFirst;
        Vec2 fingerAt;  // window pixels that touch the button's centre
    };
    // The button's centre is (400, 400) on the canvas. The finger goes at 400 times window over
    // drawable: 400 x 540 / 1080 = 200, or 400 x 360 / 1080 = 133.3 on the phone.
    const Case cases[] = {
        {"one pixel per pixel", {1080, 1920}, {1080, 1920}, false, {400, 400}},
        {"high-DPI", {540, 960}, {1080, 1920}, false, {200, 200}},
        {"a phone's canvas", {360, 640}, {1080, 1920}, false, {400.0f / 3, 400.0f / 3}},
        {"high-DPI, resized", {540, 960}, {1080, 1920}, true, {200, 200}},
    };
    Clickable b = MakeButton("B", {300, 300, 200, 200});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one button, so its count starts again for each.
        b.clicks = 0;
        router.SetWindowSize(c.window, c.drawable);
        Vec2 at = router.ReferenceToWindowPixels({400, 400});
        EXPECT_NEAR(at.x, c.fingerAt.x, 1e-3f);
        EXPECT_NEAR(at.y, c.fingerAt.y, 1e-3f);
        // The event carries the window's size, 540 x 960. If the router took that for the
        // drawable's size, the density of 2 would be lost and the press below would land in the
        // wrong place.
        if (c.resizedFirst) {
            InputEvent resize;
            resize.type = InputEvent::Type::Resize;
            resize.width = static_cast<int>(c.window.x);
            resize.height = static_cast<int>(c.window.y);
            router.HandleWindowEvent(resize);
        }
        // HandleWindowEvent takes window pixels, passes the event on and returns it with the
        // position converted.
        InputEvent routed =
            router.HandleWindowEvent(InputEvent::Pointer(InputEvent::Type::PointerDown, at, 0));
        EXPECT_NEAR(routed.position.x, 400, 1e-3f) << "in drawable pixels, as the UI is laid out";
        router.HandleWindowEvent(InputEvent::Pointer(InputEvent::Type::PointerUp, at, 0));
        EXPECT_EQ(b.clicks, 1);
        EXPECT_EQ(router.windowSize(), c.drawable);
    }
}

TEST_F(Taps, AFlickTowardsAHiddenButtonDoesNothing) {
    Clickable left = MakeButton("L", {0, 1700, 200, 200});
    // This test makes no button named R; only flicks to the left are tried.
    router.BindFlick("L", "R");
    auto flick = [this] {
        Press({800, 1000});
        Move({400, 1000});
        Release({400, 1000});
    };
    left.object.SetActive(false);
    flick();
    left.object.SetActive(true);
    // Checked after the button is shown again, so a flick that was merely put off would be caught
    // too.
    EXPECT_EQ(left.clicks, 0);
    flick();
    EXPECT_EQ(left.clicks, 1);
}

TEST_F(Taps, TargetsListWhatATapCanReachWithAPointThatReachesIt) {
    router.SetWindowSize({540, 960});
    GameObject& panel = Widget("Panel", {0, 0, 1080, 1920});
    // Open lies free, and its centre (100, 50) is the point expected below. Half is covered from x
    // 0 to 120, which includes its centre, so another point must be found. Hidden lies wholly
    // under Full and may not be listed.
    MakeButton("Open", {0, 0, 200, 100}, &panel);
    MakeButton("Half", {0, 200, 200, 100}, &panel);
    MakeButton("Hidden", {0, 400, 200, 100}, &panel);
    Panel("Cover", {0, 200, 120, 300}, &panel);
    Panel("Full", {0, 400, 200, 100}, &panel);
    TapCounter* counter = nullptr;
    Target("Rock", {400, 400}, 10, counter);
    TapCounter* buried = nullptr;
    // Pixel (50, 225) is canvas point (100, 450), under the panel named Full, so this box has a
    // handler but no tap can get to it.
    Target("Buried", {50, 225}, 10, buried);
    GameObject& bare = GameObject::Create("Bare");
    bare.transform().localPosition = {400, -100, 0};
    // A collider with no handler on it or above it answers nothing, so it is no target.
    bare.AddComponent<BoxCollider>().size = {50, 50, 1};

    std::vector<TapTarget> targets = router.Targets();
    ASSERT_EQ(targets.size(), 3u);
    EXPECT_EQ(targets[0].path, "Canvas/Panel/Open");
    EXPECT_EQ(targets[0].point, (Vec2{100, 50}));
    EXPECT_EQ(targets[1].path, "Canvas/Panel/Half");
    EXPECT_GE(targets[1].point.x, 100) << "the point avoids the cover";
    EXPECT_EQ(targets[2].path, "Rock");
    EXPECT_EQ(targets[2].kind, TapTarget::Kind::Collider);
    // The rock is at pixel (400, 400) of a window half the reference size, hence (800, 800).
    EXPECT_EQ(targets[2].point, (Vec2{800, 800})) << "reference units of the window point";

    // Tapping the listed points must work as promised: one tap on the rock and one click on each
    // of the two buttons.
    for (const TapTarget& t : targets) router.TapAt(t.point);
    EXPECT_EQ(counter->taps, 1);
    EXPECT_EQ(buried->taps, 0);
    EXPECT_EQ(TotalClicks(), 2);
}

// In a wide window the interface is a column in the middle: a tap beside it reaches the 3D view, unless a
// backdrop (a guard stretched over the canvas) is up, which also covers the sides. Reference points keep
// to the column, so the same script taps the same buttons in either window, and targets beside the
// column are named with points outside 0..1080.
TEST_F(Taps, BesideTheColumnOfAWideWindowTapsGoToTheWorldUnlessABackdropIsUp) {
    // The canvas is 1920 units high in 1080 pixels, a scale of 0.5625, so the 1080-unit column is
    // about 607 pixels wide and starts near x = 656.
    router.SetWindowSize({1920, 1080});
    Clickable button = MakeButton("Centre", {440, 860, 200, 200});
    Panel("Bar", {0, 1700, 1080, 220});
    TapCounter* side = nullptr;
    Target("Side", {100, 1000}, 10, side);

    router.TapAt({540, 960});
    EXPECT_EQ(button.clicks, 1);
    // Pixel y 1000 is about 1778 in canvas units, level with the bar. The tap passes only because
    // the bar ends at the edge of the column.
    Press({100, 1000});
    Release({100, 1000});
    EXPECT_EQ(side->taps, 1) << "the bar keeps to the column";
    std::vector<TapTarget> targets = router.Targets();
    ASSERT_EQ(targets.size(), 2u);
    EXPECT_EQ(targets[1].path, "Side");
    // Pixel x 100 is left of the column, which makes its reference x negative.
    EXPECT_LT(targets[1].point.x, 0);

    GameObject& guard = GameObject::Create("Guard", &canvasObject);
    // Stretched rather than given a fixed rectangle, which is what makes it cover the sides as
    // well. Its image is fully transparent and blocks all the same.
    guard.AddComponent<RectTransform>().Stretch();
    guard.AddComponent<Image>().color.a = 0;
    Press({100, 1000});
    Release({100, 1000});
    router.TapAt({540, 960});
    EXPECT_EQ(side->taps, 1);
    EXPECT_EQ(button.clicks, 1);
    // With the guard up neither the button nor the side box can be reached, so the list is empty.
    EXPECT_TRUE(router.Targets().empty());

    guard.SetActive(false);
    router.SetWindowSize({540, 960});
    router.TapAt({540, 960});
    EXPECT_EQ(button.clicks, 2) << "after a resize to portrait the same reference point taps the same button";
}

// A tap that reaches nothing is told, where it fell, to the world's one answer for a miss; a tap that
// a button, a guard or a collider's handler took is not, nor a drag, nor a miss while that answer is
// hidden.
TEST_F(Taps, ATapThatReachesNothingIsAnsweredWhereItFellAndOnlyThen) {
    // The miss handler sits on a child, so that hiding this parent later silences it.
    GameObject& answers = GameObject::Create("Answers");
    auto& miss = GameObject::Create("Puff", &answers).AddComponent<MissCounter>();
    Clickable button = MakeButton("Button", {0, 0, 200, 200});
    Panel("Guard", {600, 0, 480, 300});
    TapCounter* box = nullptr;
    Target("Box", {500, 1000}, 10, box);
    GameObject& bare = GameObject::Create("Bare");
    GameObject& part = GameObject::Create("Part", &bare);
    // The collider is on the child and neither it nor its parent has a handler, so a tap climbs to
    // the top and finds nobody.
    part.transform().localPosition = {500, -1500, -90};
    part.transform().localScale = {50, 50, 1};
    part.AddComponent<BoxCollider>();
    GameObject& wall = GameObject::Create("Wall");
    wall.transform().localPosition = {300, -300, -90};
    wall.transform().localScale = {50, 50, 1};
    wall.AddComponent<Wall>();
    wall.AddComponent<BoxCollider>();

    // Three taps that are taken: by the button, by the guard panel, which does nothing with its
    // tap, and by the box. None of them is a miss.
    router.TapAt({100, 100});
    router.TapAt({800, 100});
    router.TapAt({500, 1000});
    EXPECT_TRUE(miss.misses.empty());
    EXPECT_EQ(button.clicks, 1);
    EXPECT_EQ(box->taps, 1);

    // Three taps that nobody answers, each for its own reason, reported in the order they were
    // made.
    router.TapAt({300, 700});
    router.TapAt({500, 1500});
    router.TapAt({300, 300});
    ASSERT_EQ(miss.misses.size(), 3u)
        << "the empty view, a collider with no handler and one that only blocks";
    EXPECT_EQ(miss.misses[0], (Vec2{300, 700}));
    EXPECT_EQ(miss.misses[1], (Vec2{500, 1500}));
    EXPECT_EQ(miss.misses[2], (Vec2{300, 300}));

    // The drag starts at a point that has just counted as a miss, so only the movement makes the
    // difference.
    Press({300, 700});
    Move({300, 900});
    Release({300, 900});
    EXPECT_EQ(miss.misses.size(), 3u) << "a drag is no tap";
    // With the handler hidden the same tap goes unreported, and nothing else takes its place.
    answers.SetActive(false);
    router.TapAt({300, 700});
    EXPECT_EQ(miss.misses.size(), 3u);
}

}  // namespace
}  // namespace yuki
