/*
 * Checks the frame on which tweens, sequence steps and callbacks take effect, at 30 frames to the
 * second. Mark() makes callbacks that write a name and the current frame into the journal, and
 * comparing the whole journal checks order, frame and number of calls at once. The tests cover
 * delays, nested and overlapping steps, and tweens made inside a callback or an Update, which must
 * not lose or gain a frame.
 */
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/tween/TweenFixture.h"

namespace yuki::test {
namespace {

using Journal = std::vector<std::pair<std::string, long>>;

class TimingTest : public TweenFixture {
  protected:
    // The name is copied into the callback, which runs long after this call returns. The frame is
    // read when the callback runs, not when it is made.
    Tween::Callback Mark(std::string name) {
        return [this, name] { journal.emplace_back(name, Time::frameCount()); };
    }
    Journal journal;
};

struct CompletionCase {
    double duration;
    double delay;
    long ticks;
};

TEST_F(TimingTest, CompletesOnItsLastTickWithTheExactEndValue) {
    // ticks is (duration + delay) * 30, and at least 1: 1.0 s after a delay of 0.5 s gives 45. As
    // doubles, 1.2f and 0.2f lie slightly above 1.2 and 0.2, so plain rounding up would give 37
    // and 7 instead of 36 and 6.
    const CompletionCase cases[] = {
        {1.0, 0, 30}, {1.2f, 0, 36},  {0.2f, 0, 6},
        {3.0, 0, 90}, {1.0, 0.5, 45}, {0, 0, 1},  // a zero-length tween ends on its first tick, not when made
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.duration);
        // Moves the clock on first, so the end is counted from the frame the tween was made in,
        // not from frame 0.
        Frames(5);
        long made = Time::frameCount();
        float value = 0.1f;
        long completedAt = -1;
        tweens
            .FloatTo(
                object, [&] { return value; }, [&](float v) { value = v; }, 0.7f, c.duration)
            .SetDelay(c.delay)
            .OnComplete([&] { completedAt = Time::frameCount(); });
        EXPECT_EQ(completedAt, -1);
        // Stops one tick short of the end, which is no tick at all for the zero-length case.
        Frames(static_cast<int>(c.ticks) - 1);
        EXPECT_EQ(completedAt, -1);
        EXPECT_NE(value, 0.7f);
        Frames(1);
        EXPECT_EQ(completedAt, made + c.ticks);
        EXPECT_EQ(value, 0.7f);
        EXPECT_EQ(tweens.activeCount(), 0u);
    }
}

TEST_F(TimingTest, DefaultEaseIsOutQuad) {
    float value = -1;
    tweens.Float(object, 0, 1, 1.0, [&](float v) { value = v; });
    Frames(15);
    // Halfway, OutQuad gives 1 - 0.5^2 = 0.75, where a linear ease would give 0.5.
    EXPECT_NEAR(value, 0.75f, 1e-5f);
}

TEST_F(TimingTest, TweenMadeInACallbackCountsFromTheNextTick) {
    tweens.LocalMove(transform, {1, 0, 0}, 1.0).OnComplete([&] {
        journal.emplace_back("first", Time::frameCount());
        // Made during tick 30, so its own ticks are 31 to 60. Counting tick 30 as well would end
        // it at 59.
        tweens.LocalMove(transform, {2, 0, 0}, 1.0).OnComplete(Mark("second"));
    });
    Frames(60);
    EXPECT_EQ(journal, (Journal{{"first", 30}, {"second", 60}}));
}

// Starts a 1 s tween from its Update on one chosen frame.
class Starter : public ComponentOf<Starter> {
  public:
    long onFrame = 0;
    long completedAt = -1;

  protected:
    void Update() override {
        if (Time::frameCount() != onFrame) return;
        Tweens::Current().LocalMove(transform(), {1, 0, 0}, 1).OnComplete([this] {
            completedAt = Time::frameCount();
        });
    }
};

TEST_F(TimingTest, TweenMadeInUpdateCountsFromTheNextFrame) {
    Starter& starter = object.AddComponent<Starter>();
    starter.onFrame = 5;
    Frames(40);
    // Made in frame 5 and first advanced in frame 6, so its 30th tick is frame 35.
    EXPECT_EQ(starter.completedAt, 35);
}

TEST_F(TimingTest, SequenceStepsRunOnTheirFrames) {
    float a = 0, b = 0, c = 0;
    auto floatTween = [&](float& v, double seconds) -> Tween& {
        return tweens.Float(object, 0, 1, seconds, [&v](float x) { v = x; });
    };
    Sequence& inner = tweens.NewSequence().AppendInterval(0.5).AppendCallback(Mark("inner"));
    // In seconds: "one" at 1, a from 1 to 3, b joined to it from 1 to 1.5. The 0.2 interval starts
    // at 3, and c joins at that same start, so it ends at 4, frame 120, and pushes "end" there.
    // inner is placed at 2 and its callback comes 0.5 later, on frame 75 with "inserted", and is
    // journalled first although it was added last.
    tweens.NewSequence()
        .AppendCallback(Mark("start"))
        .AppendInterval(1)
        .AppendCallback(Mark("one"))
        .Append(floatTween(a, 2).OnComplete(Mark("A")))
        .Join(floatTween(b, 0.5).OnComplete(Mark("joined")))
        .AppendInterval(0.2)
        .Join(floatTween(c, 1).OnComplete(Mark("after interval")))
        .AppendCallback(Mark("end"))
        .InsertCallback(2.5, Mark("inserted"))
        .Insert(2, inner)
        .OnComplete(Mark("done"));
    EXPECT_EQ(tweens.activeCount(), 1u) << "the steps belong to the sequence";
    // One frame before the first step's place at 1 s.
    Frames(29);
    EXPECT_EQ(a, 0) << "a step takes no time before its place";
    Frames(200);
    EXPECT_EQ(journal, (Journal{{"start", 1},
                                {"one", 30},
                                {"joined", 45},
                                {"inner", 75},
                                {"inserted", 75},
                                {"A", 90},
                                {"after interval", 120},
                                {"end", 120},
                                {"done", 120}}));
    EXPECT_EQ(tweens.activeCount(), 0u);
}

struct IntervalCase {
    std::vector<double> intervals;
    long frame;
};

TEST_F(TimingTest, CallbackAfterIntervalsRunsOnTheFirstFrameAtOrAfterIt) {
    // The frame is the summed time * 30 rounded up, and at least 1: 0.05 s is 1.5 frames, so 2.
    // Three times 0.1 adds up to slightly more than 0.3 in doubles and must still give 9, not 10.
    const IntervalCase cases[] = {
        {{}, 1}, {{3.0}, 90}, {{1.2f}, 36}, {{0.5f, 3.0f}, 105}, {{0.1, 0.1, 0.1}, 9}, {{0.05}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frame);
        // The expected frames are absolute, so each case starts the clock again.
        Time::Reset();
        journal.clear();
        Sequence& sequence = tweens.NewSequence();
        for (double seconds : c.intervals) sequence.AppendInterval(seconds);
        sequence.AppendCallback(Mark("callback"));
        Frames(120);
        EXPECT_EQ(journal, (Journal{{"callback", c.frame}}));
    }
}

TEST_F(TimingTest, StepTakesItsStartValueWhenItsPlaceComes) {
    tweens.NewSequence()
        .Append(tweens.LocalMove(transform, {1, 0, 0}, 1).SetEase(Ease::Linear))
        .Append(tweens.LocalMove(transform, {1, 0, 2}, 1).SetEase(Ease::Linear));
    // Half a second into the second move: z is half of 2, and x stays at 1. A start value taken
    // when the step was made would have x = 0 and give 0.5 here.
    Frames(45);
    EXPECT_NEAR(transform.localPosition.x, 1, 1e-5f);
    EXPECT_NEAR(transform.localPosition.z, 1, 1e-5f);
}

TEST_F(TimingTest, PlayingTweenIsNotTakenIntoASequence) {
    Tween& playing = tweens.LocalMove(transform, {1, 0, 0}, 1).SetEase(Ease::Linear);
    Frames(1);
    Sequence& sequence = tweens.NewSequence();
    // The tween has already had a tick, so Append turns it down and logs the message below. It
    // finishes on frame 30 by its own time instead of waiting out the interval.
    sequence.AppendInterval(1).Append(playing);
    Frames(29);
    EXPECT_EQ(transform.localPosition, (Vec3{1, 0, 0})) << "it plays on by itself";
    EXPECT_TRUE(Log::Contains(
        "tween not added to the sequence: it is already playing or not made by the tween service"));
}

}  // namespace
}  // namespace yuki::test
