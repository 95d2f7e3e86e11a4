/*
 * Drives the camera controller through turns, moves between scenes, zooms and restored states, and
 * checks what follows from each: viewpoint, saved state, clock, bottom buttons, live tap targets,
 * footsteps and the camera's far clip. State changes as soon as a call is accepted, while a
 * tweened camera arrives kTweenFrames later, so tests check the state first, step the frames and
 * then check the position. Turns and zooms are refused during a cooldown of the same length, so a
 * test that chains them must step the frames between. The last test runs a bare controller without
 * the fixture.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics/TapHandler.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/TapRouter.h"
#include "game/quiz/QuizPanel.h"
#include "tests/game/world/NavigationFixture.h"

namespace yuki::test {
namespace {

using Navigation = NavigationFixture;

// Both position and view direction must match, since viewpoints of one scene may differ in
// direction alone.
void ExpectAt(const Transform& camera, const Transform& viewpoint) {
    EXPECT_NEAR(Distance(camera.position(), viewpoint.position()), 0, 1e-3f);
    EXPECT_NEAR(Distance(camera.forward(), viewpoint.forward()), 0, 1e-3f);
}

TEST_F(Navigation, TheRingWrapsBothWaysAndTheTweenEndsAtTheViewpoint) {
    struct Case {
        int scene, from;
        bool right;
        int to;
    };
    // Scene 0 has four directions, scene 1 three and scene 2 one. Right from 3 in scene 0 gives 0,
    // left from 0 gives 3, and in scene 2 a turn either way comes back to 0.
    for (const Case& c : std::vector<Case>{{0, 3, true, 0},
                                           {0, 0, false, 3},
                                           {0, 1, true, 2},
                                           {0, 2, false, 1},
                                           {1, 2, true, 0},
                                           {2, 0, true, 0},
                                           {2, 0, false, 0}}) {
        camera->SetSceneState(c.scene, c.from);
        c.right ? camera->TurnRight() : camera->TurnLeft();
        EXPECT_EQ(camera->GetSceneState(), (IntList{c.scene, c.to})) << c.scene << "/" << c.from;
        EXPECT_EQ(SavedSceneState(), (IntList{c.scene, c.to}));
        // This also lets the cooldown run out; otherwise the turn of the next case would be
        // refused.
        Frames(kTweenFrames);
        ExpectAt(camera->transform(), *objects.cameraPositionsList[c.scene].List[c.to]);
    }
}

TEST_F(Navigation, TurnsZoomsAndTheBackButtonWaitForTheCooldownButMovesDoNot) {
    camera->TurnRight();
    // Stops one frame short of the cooldown's end, so the turn and the zoom that follow are both
    // ignored and the direction stays 1.
    Frames(kTweenFrames - 1);
    camera->TurnRight();
    camera->ZoomCameraOn(0);
    EXPECT_EQ(camera->GetSceneState(), (IntList{0, 1}));
    EXPECT_FALSE(camera->GetButtonEanbleState());

    camera->ChangeCurrentScene(1);
    EXPECT_EQ(camera->GetSceneState(), (IntList{1, 1}));
    // The move did not lengthen the turn's cooldown: this single frame ends it, and the next turn
    // goes from 1 to 2.
    Frames(1);
    EXPECT_TRUE(camera->GetButtonEanbleState());
    camera->TurnRight();
    EXPECT_EQ(camera->GetSceneState(), (IntList{1, 2}));
}

TEST_F(Navigation, AMoveCostsTenMinutesWithoutSnowshoesAndTwoWithThem) {
    camera->ChangeCurrentScene(1);
    EXPECT_EQ(clock->GetCurrentTime(), 50);
    // Moves do not wait for one another, so no frames are stepped here. The fixture's clock starts
    // at 40, and an instant move costs as much as a tweened one: 40, 50, 60, then with the
    // snowshoes 62 and 64.
    camera->ChangeCurrentSceneImmediately(0);
    EXPECT_EQ(clock->GetCurrentTime(), 60);
    checklist->SetItem(ItemName::SnowShoe);
    camera->ChangeCurrentScene(1);
    EXPECT_EQ(clock->GetCurrentTime(), 62);
    camera->ChangeCurrentSceneImmediately(0);
    EXPECT_EQ(clock->GetCurrentTime(), 64);
}

TEST_F(Navigation, AMoveKeepsTheDirectionWhenTheNewSceneHasIt) {
    struct Case {
        int from, to;
    };
    // Scene 1 has directions 0 to 2, so 3 has no match there and becomes 0, while 2 and 0 are
    // kept.
    for (const Case& c : std::vector<Case>{{3, 0}, {2, 2}, {0, 0}}) {
        camera->SetSceneState(0, c.from);
        camera->ChangeCurrentSceneImmediately(1);
        EXPECT_EQ(camera->GetSceneState(), (IntList{1, c.to}));
        ExpectAt(camera->transform(), *objects.cameraPositionsList[1].List[c.to]);
        camera->ChangeCurrentSceneImmediately(0);
    }
}

TEST_F(Navigation, DuringATweenedMoveNoSceneTargetAnswersButTheNewScenesItemsDo) {
    std::set<std::string> scene0{"world/0/move/1",
                                 "world/0/event/BadEnd1/0",
                                 "world/0/zoom/0",
                                 "world/0/items/Knife",
                                 "world/0/items/EventBivouacCollider",
                                 "world/0/items/Zoom_SnowCaveCollider"};
    EXPECT_EQ(LiveTargets(), scene0);

    // The item's collider opens at once, but the move targets stay shut until the tween's last
    // frame, so the old and the new scene's targets are never live together here.
    camera->ChangeCurrentScene(1);
    std::set<std::string> scene1Items{"world/1/items/Rope"};
    EXPECT_EQ(LiveTargets(), scene1Items);
    Frames(kTweenFrames - 1);
    EXPECT_EQ(LiveTargets(), scene1Items);
    Frames(1);
    EXPECT_EQ(LiveTargets(),
              (std::set<std::string>{"world/1/move/0", "world/1/move/2", "world/1/items/Rope"}));

    camera->ChangeCurrentSceneImmediately(2);
    EXPECT_EQ(LiveTargets(), (std::set<std::string>{"world/2/move/1", "world/2/items/Knife2"}));
}

TEST_F(Navigation, AMoveDuringATurnWinsAndOpensTheTargetsOnlyWhenItArrives) {
    camera->TurnRight();
    Frames(10);
    camera->ChangeCurrentScene(1);
    // By this check the turn's own tween time has run out as well, ten frames earlier in the
    // count, so targets opened by the end of the turn would show up here.
    Frames(kTweenFrames - 1);
    EXPECT_EQ(LiveTargets(), (std::set<std::string>{"world/1/items/Rope"}));
    Frames(1);
    EXPECT_TRUE(LiveTargets().contains("world/1/move/0"));
    ExpectAt(camera->transform(), *objects.cameraPositionsList[1].List[1]);
}

TEST_F(Navigation, AnInstantMoveDuringATweenedOneShowsTheTargetsAtOnce) {
    camera->ChangeCurrentScene(1);
    Frames(5);
    camera->ChangeCurrentSceneImmediately(2);
    EXPECT_TRUE(LiveTargets().contains("world/2/move/1"));
    // Steps past the time at which the dropped tween would have arrived, to show that it no longer
    // pulls the camera to scene 1.
    Frames(kTweenFrames);
    ExpectAt(camera->transform(), *objects.cameraPositionsList[2].List[0]);
}

TEST_F(Navigation, ViewpointFlagsSetTheBottomButtonsAndZoomingComesBack) {
    struct Step {
        const char* what;
        bool left, right, back;
    };
    auto shown = [](GameObject* o) { return o->activeSelf(); };
    auto check = [&](const Step& s) {
        EXPECT_EQ(shown(buttons->turnLeftButton), s.left) << s.what;
        EXPECT_EQ(shown(buttons->turnRightButton), s.right) << s.what;
        EXPECT_EQ(shown(buttons->zoomOffButton), s.back) << s.what;
    };
    check({"direction 0 hides the back button", true, true, false});
    camera->TurnRight();
    Frames(kTweenFrames);
    check({"direction 1 hides left and back", false, true, false});
    // Direction 2 sets no buttons, so what is shown there depends on the viewpoint before it;
    // coming from direction 1, left and back stay hidden.
    camera->TurnRight();
    Frames(kTweenFrames);
    check({"direction 2 has no flags and keeps them", false, true, false});
    camera->TurnRight();
    Frames(kTweenFrames);
    check({"direction 3 shows all", true, true, true});

    // Taken before the zoom, to show that zooming in leaves both the saved state and the clock
    // alone.
    IntList savedBefore = SavedSceneState();
    float timeBefore = clock->GetCurrentTime();
    camera->ZoomCameraOn(0);
    check({"the zoom point hides both arrows", false, false, true});
    // The zoom has just started its cooldown, so this tap is refused and the camera still arrives
    // at the zoom point.
    camera->TapZoomOffButton();
    Frames(kTweenFrames);
    ExpectAt(camera->transform(), *objects.cameraPositionsList[0].ZoomList[0]);
    EXPECT_EQ(camera->GetSceneState(), (IntList{0, 3}));
    EXPECT_EQ(SavedSceneState(), savedBefore);
    EXPECT_EQ(clock->GetCurrentTime(), timeBefore);

    // The panel is made only now, so the steps above ran without one. It holds a single open quiz,
    // which the way back must close together with the panel.
    GameObject& quizPanel = GameObject::Create("QuizPanel");
    GameObject& quizContent = GameObject::Create("Quiz2", &quizPanel);
    auto& quiz = quizPanel.AddComponent<QuizPanel>();
    quiz.quizPanel = &quizPanel;
    quiz.quizContens = {&quizContent};
    camera->TapZoomOffButton();
    // No frames are stepped after the tap: the way back is instant, unlike a turn.
    ExpectAt(camera->transform(), *objects.cameraPositionsList[0].List[3]);
    check({"back at direction 3", true, true, true});
    EXPECT_FALSE(quizPanel.activeSelf()) << "leaving the zoom point closes its quiz";
    EXPECT_FALSE(quizContent.activeSelf());
}

TEST_F(Navigation, BonusModeStartsAtTheBigTreesZoomPointWithoutSavingOrTime) {
    // With the key gone, finding it later could only mean that the bonus calls saved.
    store.Delete("SceneState");
    camera->ChangeCameraPositionForOmake(6);
    camera->ZoomCameraOnImmediately(0);
    ExpectAt(camera->transform(), *objects.cameraPositionsList[6].ZoomList[0]);
    EXPECT_EQ(camera->GetSceneState(), (IntList{6, 0}));
    EXPECT_FALSE(store.HasKey("SceneState"));
    EXPECT_EQ(clock->GetCurrentTime(), 40);
    EXPECT_TRUE(Log::Contains("world/6/views/0"));
}

TEST_F(Navigation, ARestoredStateTheWorldLacksFallsBackToTheStart) {
    struct Case {
        int scene, direction;
    };
    // A scene past the end, a direction past scene 0's last, which is 3, and a negative value of
    // each.
    for (const Case& c : std::vector<Case>{{12, 0}, {0, 4}, {-1, 0}, {1, -1}}) {
        // Leaves the start first, so that the fallback shows as a real change and not as a camera
        // that never moved.
        camera->SetSceneState(2, 0);
        camera->SetSceneState(c.scene, c.direction);
        EXPECT_EQ(camera->GetSceneState(), (IntList{0, 0}));
        ExpectAt(camera->transform(), *objects.cameraPositionsList[0].List[0]);
        EXPECT_TRUE(Log::Contains("SceneState [" + std::to_string(c.scene) + ", " +
                                  std::to_string(c.direction) +
                                  "] はこの世界にないため scene 0 direction 0 にする"));
    }
    // Scene and zoom numbers the world lacks are refused whole: the state stays, and the buttons
    // stay enabled because no cooldown began.
    camera->ChangeCurrentScene(10);
    camera->ZoomCameraOn(3);
    EXPECT_EQ(camera->GetSceneState(), (IntList{0, 0}));
    EXPECT_TRUE(camera->GetButtonEanbleState());
}

TEST_F(Navigation, ArrivingRunsTheSceneCheckButTurningAndMovingInACooldownDoNot) {
    // A reference to the live field, so each step below reads the value as it is then.
    float& farClip = camera->gameObject().GetComponent<Camera>()->farClipPlane;
    struct Step {
        std::function<void()> act;
        float farClip;
    };
    // Arriving sets 120 in scenes 2 and 3 and 90 in scene 1. The 50 set by hand is a marker that
    // the scene check would overwrite; it outlasts the turn and the move made during that turn's
    // cooldown.
    for (const Step& s : std::vector<Step>{
             {[&] { camera->ChangeCurrentScene(2); }, 120},
             {[&] { camera->ChangeCurrentSceneImmediately(1); }, 90},
             {[&] { camera->ChangeCurrentScene(3); }, 120},
             {[&] { camera->SetCameraFarClip(50); }, 50},
             {[&] { camera->TurnRight(); }, 50},
             {[&] { camera->ChangeCurrentScene(4); }, 50},
         }) {
        s.act();
        EXPECT_EQ(farClip, s.farClip);
    }
    Frames(kTweenFrames);
    camera->ChangeCurrentScene(2);
    EXPECT_EQ(farClip, 120);
}

// Counts the footsteps that reach the speakers.
class StepCounter : public AudioOutput {
  public:
    int steps = 0;
    void PlayOneShot(const AudioSource&, const std::string& clip, float) override {
        // Either walking clip adds one, so the count does not depend on which of them is played.
        steps += clip == "walk1" || clip == "walk2";
    }
    void StopOneShots(const AudioSource&) override {}
    void StartLoop(const AudioSource&, const std::string&, float) override {}
    void SetLoopVolume(const AudioSource&, float) override {}
    void SetLoopPaused(const AudioSource&, bool) override {}
    void StopLoop(const AudioSource&) override {}
};

TEST_F(Navigation, PlacementsWalkAndSaveButRestoringAndZoomingInDoNot) {
    StepCounter sound;
    AudioSource::SetOutput(&sound);
    struct Case {
        const char* what;
        std::function<void()> act;
        int steps;
        bool saves;
    };
    // The cases run in this order on one camera: each zoom out needs the zoom in before it.
    for (const Case& c : std::vector<Case>{
             {"turn", [&] { camera->TurnRight(); }, 1, true},
             {"move", [&] { camera->ChangeCurrentScene(1); }, 1, true},
             {"instant move", [&] { camera->ChangeCurrentSceneImmediately(0); }, 1, true},
             {"zoom in", [&] { camera->ZoomCameraOn(0); }, 0, false},
             {"zoom out", [&] { camera->ZoomCameraOff(); }, 1, true},
             {"instant zoom in", [&] { camera->ZoomCameraOnImmediately(0); }, 0, false},
             {"instant zoom out", [&] { camera->ZoomCameraOffImmediately(); }, 1, true},
             {"restore", [&] { camera->SetSceneState(1, 2); }, 0, false},
             {"bonus placement", [&] { camera->ChangeCameraPositionForOmake(6); }, 0, false},
         }) {
        // Clearing the key and the count makes both results belong to this action alone.
        store.Delete("SceneState");
        sound.steps = 0;
        c.act();
        EXPECT_EQ(sound.steps, c.steps) << c.what;
        EXPECT_EQ(store.HasKey("SceneState"), c.saves) << c.what;
        Frames(kTweenFrames);
    }
    // The counter is a local object, so the output must let go of it before the test returns. The
    // checks above are EXPECTs, which do not leave the function early, so this line is reached
    // when they fail.
    AudioSource::SetOutput(nullptr);
}

TEST_F(Navigation, TapTargetsMoveAndZoomTheCamera) {
    for (TapHandler* h : TapRouter::HandlersFor(Find("world/0/zoom/0"))) h->OnTap();
    Frames(kTweenFrames);
    ExpectAt(camera->transform(), *objects.cameraPositionsList[0].ZoomList[0]);
    // The taps call the handlers directly, without a hit test, so the move works from the zoom
    // point too.
    for (TapHandler* h : TapRouter::HandlersFor(Find("world/0/move/1"))) h->OnTap();
    EXPECT_EQ(camera->GetSceneState(), (IntList{1, 0}));
}

TEST_F(Navigation, TheTurnButtonsTurnTheCamera) {
    Find("MainUI/MoveButtons/TurnLeft").GetComponent<Button>()->Click();
    EXPECT_EQ(camera->GetSceneState(), (IntList{0, 3}));
}

// The controller has no viewpoints at all here. Each call must leave the state at scene 0,
// direction 0, and start no cooldown; the one step gives a wrongly started tween a chance to run.
TEST(CameraWithoutWorld, EveryOperationIsRefusedWithoutHarm) {
    Time::Reset();
    World world;
    auto& camera = GameObject::Create("camera").AddComponent<CameraController>();
    camera.SetSceneState(0, 0);
    camera.TurnLeft();
    camera.TurnRight();
    camera.ChangeCurrentScene(1);
    camera.ChangeCurrentSceneImmediately(1);
    camera.ZoomCameraOn(0);
    camera.ZoomCameraOnImmediately(0);
    camera.ZoomCameraOff();
    camera.TapZoomOffButton();
    camera.ChangeCameraPositionForOmake(6);
    world.Step(kFrame);
    EXPECT_EQ(camera.GetSceneState(), (IntList{0, 0}));
    EXPECT_TRUE(camera.GetButtonEanbleState());
}

}  // namespace
}  // namespace yuki::test
