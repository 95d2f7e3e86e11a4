/*
 * Plays quizzes from opening their panel to the outcome of the submission. Enter makes the entries
 * right or wrong by one step, Submit presses whatever hands them in, and the tests then look at
 * dialogue, clock, event flags, items, sounds and camera. Items and flags are prepared before
 * submitting, because the outcome can depend on them as well as on the entries. A table covers the
 * outcomes that are settled at once, while the snow cave of quiz 3, which plays out over several
 * seconds, is followed frame by frame.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <ostream>

#include "game/quiz/NumButton.h"
#include "game/quiz/Quiz0.h"
#include "game/quiz/Quiz1.h"
#include "game/quiz/Quiz1Button.h"
#include "game/quiz/Quiz2.h"
#include "game/quiz/Quiz2Button.h"
#include "game/quiz/Quiz3.h"
#include "game/quiz/Quiz3Button.h"
#include "game/quiz/Quiz4.h"
#include "game/quiz/Quiz4Button.h"
#include "game/quiz/Quiz5.h"
#include "game/quiz/Quiz5Button.h"
#include "game/quiz/Quiz6.h"
#include "game/quiz/Quiz6Button.h"
#include "game/quiz/QuizManager.h"
#include "tests/game/quiz/QuizPanelFixture.h"

namespace yuki::test {
namespace {

// The counts passed in assume an entry that still stands at its first value, since each tap only
// moves it one step on.
template <class Button>
void TapTimes(Button& button, int times) {
    for (int i = 0; i < times; ++i) button.TapButton();
}

class QuizOutcomeTest : public QuizPanelFixture {
  protected:
    // Sets the entries of quiz n to its answer, or to something else.
    void Enter(int quiz, bool right) {
        // A wrong entry is the right one plus one step.
        const int off = right ? 0 : 1;
        switch (quiz) {
            case 0:
                for (NumButton* dial : Quiz0::instance()->numButtons)
                    TapTimes(*dial, dial->answerOfNum + off);
                break;
            case 1:
                // Gives the quiz the cost directly instead of tapping a route.
                Quiz1::instance()->ChangeCost(Quiz1::instance()->GetQuiz1Answer() + off);
                break;
            case 2: {
                Quiz2& quiz2 = *Quiz2::instance();
                // For a wrong result the stored target is raised by one and the same path is
                // walked, so the sum misses it by exactly one.
                if (!right)
                    quiz2.SetQuiz2Data(quiz2.GetQuiz2Map(), quiz2.GetAnswerCells(),
                                       quiz2.GetAnswerCost() + 1);
                for (Cell cell : quiz2.GetAnswerCells()) Tap(quiz2.buttonMap()[cell.y][cell.x]->gameObject());
                break;
            }
            case 3:
                // The enum's value doubles as the number of taps: a shape starts on value 0 and
                // each tap moves on to the next.
                for (Quiz3Button* shape : Quiz3::instance()->buttons)
                    TapTimes(*shape, static_cast<int>(shape->correctImageType) + off);
                break;
            case 4: {
                Quiz4& quiz4 = *Quiz4::instance();
                // If an answer digit is 9, the extra tap makes ten, which wraps the dial to 0 and
                // is still wrong.
                for (std::size_t i = 0; i < 4; ++i)
                    TapTimes(*quiz4.buttoms[i], quiz4.GetQuiz4Answer()[i] + off);
                break;
            }
            case 5:
                for (Quiz5Button* hill : Quiz5::instance()->_buttons)
                    TapTimes(*hill, static_cast<int>(hill->_answer) + off);
                break;
            case 6:
                for (Quiz6Button* note : Quiz6::instance()->_quiz6Buttons)
                    TapTimes(*note, static_cast<int>(note->_answer) + off);
                break;
        }
    }
    // Quiz 2 submits on the "=" cell beside the goal that its path ends next to; the others on their button.
    void Submit(int quiz) {
        if (quiz != 2) return Tap(AnswerButton(quiz));
        const Quiz2& quiz2 = *Quiz2::instance();
        const Cell last = quiz2.GetAnswerCells().back();
        // From a path ending at (1, 1) or (0, 2) the cell above is "=". From (2, 0) the row above
        // would be -1, so the range check comes before the map is read, and the cell to the left,
        // (1, 0), is taken.
        const Cell up{last.x, last.y - 1};
        const Cell equal =
            up.y >= 0 && quiz2.GetQuiz2Map()[up.y][up.x] == "=" ? up : Cell{last.x - 1, last.y};
        Tap(quiz2.buttonMap()[equal.y][equal.x]->gameObject());
    }
};

// `verdict` is kept apart from `rightEntries` because right entries alone do not always pass: quiz
// 3 also needs the compass and a set flag, and quizzes 4 and 6 need their hints. `minutes` is the
// charge on top of the starting time, and `scene` is the expected first entry of the camera's
// scene state.
struct OutcomeCase {
    const char* name;
    int quiz;
    bool rightEntries;
    std::vector<ItemName> held;
    bool compassPartSet;
    bool verdict;
    int minutes;
    std::vector<std::string> said;
    int scene;
};

// GoogleTest calls this to print a parameter, so a failure shows the case's name instead of raw
// bytes.
void PrintTo(const OutcomeCase& c, std::ostream* os) { *os << c.name; }

const std::vector<OutcomeCase>& OutcomeCases() {
    // Built on the first call and shared afterwards. Quiz 3 solved in full is not in the table,
    // because its outcome is spread over time; it has its own test below.
    static const std::vector<OutcomeCase> cases = {
        {"quiz0 right",
         0,
         true,
         {ItemName::Quiz0Hint},
         false,
         true,
         10,
         {"雪の中に何かがある。", "ピッケルを手に入れた。"},
         0},
        {"quiz0 wrong", 0, false, {ItemName::Quiz0Hint}, false, false, 0, {"気のせいか。"}, 0},
        {"quiz1 right, with the move", 1, true, {}, false, true, 20, {"うまく登ることができた。"}, 2},
        {"quiz1 wrong", 1, false, {}, false, false, 0, {"うまく登れない。"}, 0},
        {"quiz2 right, with the move", 2, true, {}, false, true, 20, {"うまく渡ることができた。"}, 9},
        {"quiz2 wrong", 2, false, {}, false, false, 0, {"うまく渡ることができない。"}, 0},
        {"quiz3 wrong",
         3,
         false,
         {ItemName::Compass, ItemName::Compass_Part},
         true,
         false,
         0,
         {"雪洞をどのように掘るか考えがまとまらない。"},
         0},
        {"quiz3 right without compass",
         3,
         true,
         {ItemName::Compass_Part},
         true,
         false,
         0,
         {"雪洞をどのように掘るか考えがまとまらない。"},
         0},
        {"quiz3 right without the part set",
         3,
         true,
         {ItemName::Compass, ItemName::Compass_Part},
         false,
         false,
         0,
         {"雪洞をどのように掘るか考えがまとまらない。"},
         0},
        {"quiz4 right",
         4,
         true,
         {ItemName::Quiz4Hint},
         false,
         true,
         10,
         {"パスワードが入力できた。", "電波さえ届けば電話がかけられる。"},
         0},
        {"quiz4 right without the hint",
         4,
         true,
         {},
         false,
         false,
         10,
         {"うまく思い出すことができない。", "時間だけが過ぎ去った。"},
         0},
        {"quiz4 wrong",
         4,
         false,
         {ItemName::Quiz4Hint},
         false,
         false,
         10,
         {"うまく思い出すことができない。", "時間だけが過ぎ去った。"},
         0},
        {"quiz5 right",
         5,
         true,
         {},
         false,
         true,
         10,
         {"木の根元に何かが埋まっている。", "ツェルトを手に入れた。"},
         0},
        {"quiz5 wrong",
         5,
         false,
         {},
         false,
         false,
         10,
         {"うまく思いつかない。", "時間だけが過ぎ去った。"},
         0},
        {"quiz6 right", 6, true, {ItemName::Quiz6Hint}, false, true, 0, {"FishHookを手に入れた。"}, 0},
        {"quiz6 right without the hint", 6, true, {}, false, false, 0, {"うまく思いつかない。"}, 0},
        {"quiz6 wrong", 6, false, {ItemName::Quiz6Hint}, false, false, 0, {"うまく思いつかない。"}, 0},
    };
    return cases;
}

// Counts on the quiz flags having consecutive values in quiz order: quiz 4 gives Quiz0 + 4.
EventName QuizFlag(int quiz) { return static_cast<EventName>(static_cast<int>(EventName::Quiz0) + quiz); }

// Joins the Enter and Submit helpers with one table row per test.
class QuizOutcomeCaseTest : public QuizOutcomeTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(QuizOutcomeCaseTest, SaysChargesFlagsAndClosesThePanel) {
    const OutcomeCase& c = GetParam();
    // Items and the flag are in place before the submission, which judges them together with the
    // entries.
    Hold(c.held);
    if (c.compassPartSet) events->ChangeEventFlag(EventName::CompassPart_Set, true);
    panel->ShowSelectQuizPanel(c.quiz);
    Enter(c.quiz, c.rightEntries);
    Submit(c.quiz);
    EXPECT_EQ(panel->OpenQuiz(), -1);
    EXPECT_EQ(Said(), c.said);
    // The clock starts at 40, so quiz 1 solved, with its charge of 20, must read 60.
    EXPECT_EQ(clock->GetCurrentTime(), 40.0f + static_cast<float>(c.minutes));
    EXPECT_EQ(Flag(QuizFlag(c.quiz)), c.verdict);
    // Just one of the two log lines may appear, the one that matches the verdict.
    EXPECT_EQ(Log::Contains("全部あってる"), c.verdict);
    EXPECT_EQ(Log::Contains("解答がまちがえってる"), !c.verdict);
    EXPECT_EQ(sound.Played("inspiration"), c.verdict);
    EXPECT_EQ(camera->GetSceneState()[0], c.scene);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, QuizOutcomeCaseTest, ::testing::ValuesIn(OutcomeCases()),
                         [](const auto& info) {
                             // GoogleTest names take no spaces or commas, so only letters and
                             // digits are kept: "quiz1 right, with the move" becomes
                             // quiz1rightwiththemove. Two case names that differ only in
                             // punctuation would clash.
                             std::string name;
                             for (char ch : std::string(info.param.name))
                                 if (std::isalnum(static_cast<unsigned char>(ch))) name += ch;
                             return name;
                         });

class QuizTradeTest : public QuizOutcomeTest, public ::testing::WithParamInterface<int> {};

TEST_P(QuizTradeTest, RightAnswersTradeTheirItems) {
    struct Trade {
        ItemName taken;
        ItemName given;
    };
    const int quiz = GetParam();
    // Quiz 6 falls into the last branch, so another number in the Values list would need a branch
    // of its own here. NONE marks a quiz that takes its hint and gives no item back.
    const Trade t = quiz == 0   ? Trade{ItemName::Quiz0Hint, ItemName::IceAxe}
                    : quiz == 4 ? Trade{ItemName::Quiz4Hint, ItemName::NONE}
                                : Trade{ItemName::Quiz6Hint, ItemName::FishHook};
    Hold({t.taken});
    panel->ShowSelectQuizPanel(quiz);
    Enter(quiz, true);
    Submit(quiz);
    EXPECT_FALSE(Owns(t.taken));
    if (t.given != ItemName::NONE) {
        EXPECT_TRUE(Owns(t.given));
    }
}

INSTANTIATE_TEST_SUITE_P(Trades, QuizTradeTest, ::testing::Values(0, 4, 6));

TEST_F(QuizOutcomeTest, Quiz5RightTicksTheBivouacSack) {
    panel->ShowSelectQuizPanel(5);
    Enter(5, true);
    Submit(5);
    // The reward of this quiz is looked up in the checklist, not among the held items as in the
    // trades above.
    EXPECT_TRUE(checklist->IsHaving(ItemName::Zelt));
}

// A full bar: quiz 0 frees the hint's slot before the ice axe goes in.
TEST_F(QuizOutcomeTest, Quiz0RightWithAFullBarStillGivesTheIceAxe) {
    Hold({ItemName::Quiz0Hint, ItemName::Rope, ItemName::Knife, ItemName::Pot, ItemName::Saw,
          ItemName::Shovel});
    panel->ShowSelectQuizPanel(0);
    Enter(0, true);
    Submit(0);
    EXPECT_TRUE(Owns(ItemName::IceAxe));
    EXPECT_FALSE(Owns(ItemName::Quiz0Hint));
}

// The entries each quiz shows, to compare before and after a closing.
std::vector<int> Entries(int quiz) {
    // Flattens a quiz's state into numbers in a fixed order. Quizzes 1 and 2 give 25 cell flags as
    // 0 or 1 and then the total, so a change in either part shows up.
    std::vector<int> entries;
    switch (quiz) {
        case 0:
            for (NumButton* dial : Quiz0::instance()->numButtons) entries.push_back(dial->currentNum());
            break;
        case 1:
            for (Quiz1Button* cell : Quiz1::instance()->buttons()) entries.push_back(cell->isSelected());
            entries.push_back(Quiz1::instance()->totalCost());
            break;
        case 2:
            for (int y = 0; y < 5; ++y)
                for (int x = 0; x < 5; ++x) entries.push_back(Quiz2::instance()->board().IsYellow({x, y}));
            entries.push_back(Quiz2::instance()->totalCost());
            break;
        case 3:
            for (Quiz3Button* shape : Quiz3::instance()->buttons) entries.push_back(shape->selectedImageNum);
            break;
        case 4:
            for (Quiz4Button* dial : Quiz4::instance()->buttoms) entries.push_back(dial->GetSelectedNum());
            break;
        case 5:
            for (Quiz5Button* hill : Quiz5::instance()->_buttons) entries.push_back(hill->currentNum());
            break;
        case 6:
            for (Quiz6Button* note : Quiz6::instance()->_quiz6Buttons) entries.push_back(note->currentNum());
            break;
    }
    return entries;
}

TEST_F(QuizOutcomeTest, ReopeningKeepsTheEntriesButAQuiz2SubmissionStartsItAfresh) {
    for (int quiz = 0; quiz < QuizPanel::quizCount; ++quiz) {
        SCOPED_TRACE(quiz);
        panel->ShowSelectQuizPanel(quiz);
        const std::vector<int> fresh = Entries(quiz);
        // Quiz 1 gets a real tap here, so that a cell's selection is part of what must survive;
        // Enter would hand it a cost without tapping a cell.
        if (quiz == 1)
            Tap(Quiz1::instance()->buttons()[7]->gameObject());
        else
            Enter(quiz, false);
        const std::vector<int> entered = Entries(quiz);
        // Without this, a quiz that ignored the input would pass the comparisons that follow.
        ASSERT_NE(entered, fresh);
        // The way back out of the zoomed view closes the panel without an outcome.
        panel->CloseQuizPanel();
        panel->ShowSelectQuizPanel(quiz);
        EXPECT_EQ(Entries(quiz), entered) << "after closing";
        if (quiz == 2)
            Submit(2);
        else
            Tap(AnswerButton(quiz));
        // The dialogue is ended and a few frames are run so that the panel is not reopened in the
        // middle of an outcome.
        dialogue->EndDialogue();
        Frames(10);
        panel->ShowSelectQuizPanel(quiz);
        if (quiz == 2) {
            EXPECT_EQ(Entries(2), fresh);
        } else {
            EXPECT_EQ(Entries(quiz), entered) << "after a wrong answer";
        }
        panel->CloseQuizPanel();
    }
}

TEST_F(QuizOutcomeTest, TheSnowCaveIsDugBehindTheFaderStepByStep) {
    Hold({ItemName::Compass, ItemName::Compass_Part});
    // This flag goes with the right shapes and the held compass; the table above shows quiz 3
    // refused when the compass or the flag is lacking.
    events->ChangeEventFlag(EventName::CompassPart_Set, true);
    panel->ShowSelectQuizPanel(3);
    Enter(3, true);
    Submit(3);
    // The quiz's flag is set and the panel closed as soon as the answer is handed in; the dig
    // itself follows over the next seconds.
    EXPECT_TRUE(Flag(EventName::Quiz3));
    EXPECT_EQ(panel->OpenQuiz(), -1);
    // `frame` counts from the submission, and the other fields are the state expected at that
    // frame.
    struct Step {
        int frame;
        bool covered;
        float time;
        bool dug;
        bool finished;
    };
    // Steps at 0 s, 3 s and 4 s; frames just before and after each.
    const Step steps[] = {
        {1, true, 40, false, false},  {88, true, 40, false, false}, {92, true, 80, true, false},
        {118, true, 80, true, false}, {122, true, 80, true, true},  {160, false, 80, true, true},
    };
    int frame = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.frame);
        // The table's frame numbers are absolute, so only the difference is run: 87 frames to get
        // from 1 to 88.
        Frames(step.frame - frame);
        frame = step.frame;
        EXPECT_EQ(screen->fader->gameObject().activeSelf(), step.covered);
        EXPECT_EQ(clock->GetCurrentTime(), step.time);
        EXPECT_TRUE(sound.Played("dig"));
        // Terrains, colliders and carried items change in the same step, so they are all checked
        // against `dug`; a half-made change fails at frame 92.
        EXPECT_EQ(Present(ItemName::Terrain_NoBase), !step.dug);
        EXPECT_EQ(Present(ItemName::Terrain_Base), step.dug);
        EXPECT_EQ(Present(ItemName::Zoom_SnowCaveCollider), step.dug);
        EXPECT_EQ(Present(ItemName::EventBivouacCollider), !step.dug);
        EXPECT_EQ(Owns(ItemName::Compass), !step.dug);
        EXPECT_EQ(Owns(ItemName::Compass_Part), !step.dug);
        EXPECT_EQ(Flag(EventName::CanBivouac), step.finished);
        EXPECT_EQ(checklist->IsHaving(ItemName::MakeHouse), step.finished);
    }
    EXPECT_EQ(Said(), std::vector<std::string>{"MakeHouseを手に入れた。"})
        << "the checklist's message is the only text";
}

TEST_F(QuizOutcomeTest, AWrongQuiz2BringsTheCameraBackFromTheZoomedView) {
    const Transform& eye = camera->gameObject().transform();
    // A copy, because `eye` refers to the camera's own transform and its position changes with the
    // zoom.
    const Vec3 view = eye.position();
    camera->ZoomCameraOnImmediately(0);
    // If the zoom had not moved the camera, the last check would prove nothing.
    ASSERT_NE(eye.position(), view);
    panel->ShowSelectQuizPanel(2);
    Enter(2, false);
    Submit(2);
    // Gives the camera time to get back before its place is compared.
    Frames(60);
    EXPECT_EQ(eye.position(), view);
}

// The last minutes may go on a quiz: the day ends, and the outcome still plays out in order.
TEST_F(QuizOutcomeTest, AnOutcomeThatEndsTheDayStillRunsItsLaterSteps) {
    // Quiz 0 charges 10, so 495 becomes 505 and the day ends with this outcome. The trade and the
    // flag are checked afterwards to show that the steps beyond the charge still ran.
    clock->SetCurrentTime(495);
    Hold({ItemName::Quiz0Hint});
    panel->ShowSelectQuizPanel(0);
    Enter(0, true);
    Submit(0);
    EXPECT_EQ(clock->GetCurrentTime(), 505.0f);
    EXPECT_FALSE(Owns(ItemName::Quiz0Hint));
    EXPECT_TRUE(Owns(ItemName::IceAxe));
    EXPECT_TRUE(Flag(EventName::Quiz0));
    EXPECT_EQ(panel->OpenQuiz(), -1);
}

}  // namespace
}  // namespace yuki::test
