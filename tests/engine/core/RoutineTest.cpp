/*
 * Checks when routines run, by the frame number. Stepper's routines append to `frames` as they go
 * on, and the tests step the world and compare the list. The frame count is shared by the program,
 * so the fixture resets it and each test starts at frame 0. The world's routine count shows
 * whether ended routines were removed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/Frames.h"

namespace yuki {
namespace {

using test::StepFrames;

// Notes the frame at which each step of its routine ran.
class Stepper : public ComponentOf<Stepper> {
  public:
    std::vector<long> frames;
    bool flag = false;

    Routine Waits() {
        frames.push_back(Time::frameCount());
        co_await NextFrame();
        frames.push_back(Time::frameCount());
        co_await WaitSeconds(1.0);
        frames.push_back(Time::frameCount());
        co_await WaitUntil([this] { return flag; });
        frames.push_back(Time::frameCount());
    }
    // Has no end of its own; it stops only when its owner is hidden or destroyed.
    Routine Forever() {
        for (;;) {
            frames.push_back(Time::frameCount());
            co_await NextFrame();
        }
    }
    // Waits on a condition that owns something, as a routine waiting on a shared request does.
    Routine WaitsOnSharedFlag(std::shared_ptr<bool> done) {
        // As a named local, the condition and its share of `done` live in the coroutine's frame
        // through the wait.
        WaitUntil ready([done] { return *done; });
        co_await ready;
        frames.push_back(Time::frameCount());
    }
    Routine HidesItself() {
        co_await NextFrame();
        gameObject().SetActive(false);
        // -1 and -2 are marks, not frames: the first shows that the step runs on after hiding, the
        // second would show a wrong resumption.
        frames.push_back(-1);
        co_await NextFrame();
        frames.push_back(-2);
    }
};

class RoutineTest : public ::testing::Test {
  protected:
    void SetUp() override { Time::Reset(); }
    void Frames(int n) { StepFrames(world, n); }
    // Members are built in this order, so the world exists before the object is created in it.
    World world;
    GameObject& object = GameObject::Create("o");
    Stepper& stepper = object.AddComponent<Stepper>();
};

TEST_F(RoutineTest, WaitsCountInExactFrames) {
    stepper.StartRoutine(stepper.Waits());
    EXPECT_EQ(stepper.frames, (std::vector<long>{0})) << "runs at once up to its first wait";
    Frames(1);
    EXPECT_EQ(stepper.frames, (std::vector<long>{0, 1}));
    // The wait begins in frame 1. Frame 30 is still too early, and frame 31 ends it.
    Frames(29);
    EXPECT_EQ(stepper.frames.size(), 2u) << "one second is 30 frames, not 29";
    Frames(1);
    EXPECT_EQ(stepper.frames, (std::vector<long>{0, 1, 31}));
    // Frames 32 to 36 find the flag unset; it is set between frames, so frame 37 is the first to
    // see it.
    Frames(5);
    stepper.flag = true;
    Frames(1);
    EXPECT_EQ(stepper.frames, (std::vector<long>{0, 1, 31, 37}));
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(RoutineTest, EndsWhenOwnerIsHiddenOrDestroyed) {
    stepper.StartRoutine(stepper.Forever());
    Frames(2);
    object.SetActive(false);
    Frames(2);
    object.SetActive(true);
    Frames(2);
    EXPECT_EQ(stepper.frames, (std::vector<long>{0, 1, 2})) << "hiding stops it for good";

    stepper.StartRoutine(stepper.Forever());
    Destroy(object);
    Frames(3);
    // The object and its stepper are gone by now, so only the world is asked.
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(RoutineTest, RoutineThatHidesItsOwnObjectFinishesItsStepAndStops) {
    stepper.StartRoutine(stepper.HidesItself());
    Frames(3);
    EXPECT_EQ(stepper.frames, (std::vector<long>{-1}));
    EXPECT_EQ(world.routineCount(), 0u);
}

TEST_F(RoutineTest, ConditionOwningSharedStateIsKeptAndFreedExactlyOnce) {
    auto done = std::make_shared<bool>(false);
    stepper.StartRoutine(stepper.WaitsOnSharedFlag(done));
    Frames(3);
    EXPECT_GT(done.use_count(), 1) << "the waiting condition holds its own copy";
    *done = true;
    Frames(1);
    // Three frames pass with the condition false, and the fourth resumes the routine.
    EXPECT_EQ(stepper.frames, (std::vector<long>{4}));
    EXPECT_EQ(done.use_count(), 1) << "and lets it go once, when the wait is over";
    auto ready = std::make_shared<bool>(true);
    stepper.StartRoutine(stepper.WaitsOnSharedFlag(ready));
    // The routine never suspends here: it runs to its end inside StartRoutine and releases its
    // copies.
    EXPECT_EQ(ready.use_count(), 1) << "a condition that already holds is let go at once";
}

TEST_F(RoutineTest, InactiveObjectCannotStartOne) {
    object.SetActive(false);
    stepper.StartRoutine(stepper.Forever());
    // Forever notes a frame before its first wait, so an empty list means its body never ran.
    EXPECT_TRUE(stepper.frames.empty());
    EXPECT_EQ(world.routineCount(), 0u);
}

}  // namespace
}  // namespace yuki
