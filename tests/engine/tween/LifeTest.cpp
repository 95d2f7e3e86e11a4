/*
 * Checks what ends a tween or sequence early: losing its target, losing a linked owner, Kill, or
 * the end of its world. The fixture tests start tweens, take something away part of the way
 * through, then run past the normal end so that a late callback would show up in the counters. The
 * two counters have no fixed meaning; a test uses them for whichever callbacks it needs to tell
 * apart.
 */
#include <functional>

#include "tests/engine/tween/TweenFixture.h"
#include "tests/support/Frames.h"

namespace yuki::test {
namespace {

class LifeTest : public TweenFixture {
  protected:
    void SetUp() override {
        TweenFixture::SetUp();
        world.RegisterScene("next", [] {});
    }
    int updates = 0;
    int completions = 0;
};

TEST_F(LifeTest, TweenDiesSilentlyWithItsTarget) {
    tweens.LocalMove(transform, {1, 0, 0}, 1).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
    Frames(10);
    Destroy(object);
    Frames(1);
    // Counted one frame after Destroy, so an update in the frame of the destruction itself is
    // accepted, but none after it.
    int seen = updates;
    Frames(30);
    EXPECT_EQ(updates, seen);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.activeCount(), 0u);
}

TEST_F(LifeTest, LinkedSequenceEndsWithItsOwner) {
    GameObject& owner = GameObject::Create("owner");
    tweens.NewSequence().AppendInterval(1).AppendCallback([&] { ++updates; }).SetLink(owner).OnComplete([&] {
        ++completions;
    });
    Frames(10);
    Destroy(owner);
    // Frame 50 in all, well past the callback and the completion that were due at 1 s, frame 30.
    Frames(40);
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(completions, 0);
}

TEST_F(LifeTest, SequenceGoesOnWhenAStepsTargetGoes) {
    // Here updates counts the step's own completion and completions counts the callback placed
    // after it.
    tweens.NewSequence()
        .Append(tweens.LocalMove(transform, {1, 0, 0}, 1).OnComplete([&] { ++updates; }))
        .AppendCallback([&] { ++completions; });
    Frames(10);
    Destroy(object);
    Frames(30);
    EXPECT_EQ(updates, 0) << "the step is gone";
    EXPECT_EQ(completions, 1) << "the sequence is not";
}

TEST_F(LifeTest, TargetFreedByACallbackIsNotTouched) {
    // Loading a scene at once frees the target in the middle of the frame's tweens.
    auto freeAll = [this] { world.LoadSceneNow("next"); };
    using Scenario = std::function<void(Transform&)>;
    // Three moments to lose the target: before a later step on it has started, while it is the
    // linked owner of the running sequence, and inside the update of its own tween.
    const Scenario scenarios[] = {
        [&](Transform& target) {
            tweens.NewSequence().AppendInterval(0.5).AppendCallback(freeAll).Append(
                tweens.LocalMove(target, {1, 0, 0}, 1).OnUpdate([&] { ++updates; }));
        },
        [&](Transform& target) {
            tweens.NewSequence()
                .SetLink(target.gameObject())
                .AppendInterval(0.25)
                .AppendCallback(freeAll)
                .AppendCallback([&] { ++updates; });
        },
        [&](Transform& target) {
            // Zero duration puts the update and the completion in the same tick, so the target
            // goes between the two and the completion must not follow.
            tweens.Scale(target, 2.0f, 0).OnUpdate(freeAll).OnComplete([&] { ++completions; });
        },
    };
    for (const auto& scenario : scenarios) {
        // Each scenario needs a new target, because the scene load has freed the one before.
        scenario(GameObject::Create("target").transform());
        Frames(60);
        EXPECT_EQ(updates, 0);
        EXPECT_EQ(completions, 0);
        EXPECT_EQ(tweens.activeCount(), 0u);
    }
}

TEST_F(LifeTest, KillEndsTheTargetsTweensOnly) {
    GameObject& other = GameObject::Create("other");
    tweens.LocalMove(transform, {1, 0, 0}, 1).OnComplete([&] { ++completions; });
    // Tied to the object by the link alone, with no step that moves it. Kill must end this one as
    // well as the move, which leaves one active tween, the one on other.
    tweens.NewSequence().AppendInterval(1).SetLink(object).OnComplete([&] { ++completions; });
    tweens.LocalMove(other.transform(), {1, 0, 0}, 1).OnComplete([&] { ++updates; });
    Frames(5);
    Vec3 stopped = transform.localPosition;
    tweens.Kill(object);
    EXPECT_EQ(tweens.activeCount(), 1u);
    Frames(30);
    EXPECT_EQ(transform.localPosition, stopped);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(updates, 1);
}

// A plain TEST, since the fixture would hold a third world of its own.
TEST(TweensOfWorldTest, EachWorldStartsWithoutTweens) {
    float value = 0;
    {
        World first;
        GameObject& holder = GameObject::Create("holder");
        // Lasts 10 s, so it is still running when its world ends; if it carried over, the step of
        // the second world would change value.
        Tweens::Of(first).Float(holder, 0, 1, 10, [&](float v) { value = v; });
        first.Step(kFrame);
        EXPECT_EQ(Tweens::Of(first).activeCount(), 1u);
    }
    World second;
    EXPECT_EQ(Tweens::Of(second).activeCount(), 0u);
    EXPECT_EQ(&Tweens::Current(), &Tweens::Of(second));
    float before = value;
    second.Step(kFrame);
    EXPECT_EQ(value, before);
}

}  // namespace
}  // namespace yuki::test
