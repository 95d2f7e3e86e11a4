/*
 * Checks the fixed-answer quizzes (0, 3, 5 and 6) and the panel that opens and closes them, on a
 * panel built from fixture content. PuzzleBoard builds the panel and runs the start-up open and
 * close; a test then opens a quiz, taps it through the router and reads labels, answers or drawn
 * bands back. The quizzes are reached through their static instance() calls, so a board must be
 * alive when a helper such as FirstButton runs. Direct calls to TapButton or Reveal skip the
 * router and so test the button's own rules.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TapRouter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "game/quiz/NumButton.h"
#include "game/quiz/Quiz0.h"
#include "game/quiz/Quiz3.h"
#include "game/quiz/Quiz3Button.h"
#include "game/quiz/Quiz5.h"
#include "game/quiz/Quiz5Button.h"
#include "game/quiz/Quiz6.h"
#include "game/quiz/Quiz6Button.h"
#include "game/quiz/QuizPanel.h"
#include "game/quiz/QuizPanelBuilder.h"
#include "tests/game/quiz/QuizPanelFixture.h"
#include "tests/support/Canvases.h"
#include "tests/support/Frames.h"

namespace yuki::test {
namespace {

// The quiz panel on its own canvas, all contents created as at start-up.
class PuzzleBoard {
  public:
    // Random is seeded before the panel is built, so the dials' order follows from the seed. With
    // started false the puzzles stay as built, so a test can watch the start-up itself.
    explicit PuzzleBoard(const QuizContent& content, std::uint64_t seed = 5, bool started = true) {
        Time::Reset();
        Random::Seed(seed);
        GameObject& canvas = ScreenCanvas("Canvas");
        panel = &BuildQuizPanel(canvas, content);
        if (!started) return;
        // This open and close is what sets the first labels: a dial's label is empty before
        // AllQuizOpen and "0" after it.
        panel->AllQuizOpen();
        panel->CloseQuizPanel();
    }
    std::vector<bool> Shown() const {
        // Entry 0 is the panel itself, so quiz n is at n + 1; seven quizzes give 8 entries.
        std::vector<bool> shown{panel->quizPanel->activeSelf()};
        for (const GameObject* content : panel->quizContens) shown.push_back(content->activeSelf());
        return shown;
    }
    void Tap(const GameObject& object) {
        // canvasRect is read after Collect has laid the canvas out, so the tap lands where the
        // object stands now.
        UiTree::Collect(world, Canvas::kReferenceSize);
        router.TapAt(object.GetComponent<RectTransform>()->canvasRect().Center());
    }
    // Which dial (by its place in numButtons) is shown first, second, ...
    std::vector<int> DisplayOrder() const {
        // Matches the row's children to dials by address. A result of {2, 0, 1} means the third
        // dial in numButtons is shown first; a child that is no dial adds nothing.
        const Quiz0& quiz = *Quiz0::instance();
        std::vector<int> order;
        const GameObject& row = *quiz.numButtons.front()->gameObject().parent();
        for (const auto& child : row.children())
            for (std::size_t i = 0; i < quiz.numButtons.size(); ++i)
                if (&quiz.numButtons[i]->gameObject() == child.get()) order.push_back(static_cast<int>(i));
        return order;
    }

    World world;
    TapRouter router{world};
    QuizPanel* panel = nullptr;
};

std::string LabelOf(const GameObject& button) {
    return button.transform().Find("Label")->gameObject().GetComponent<Text>()->text;
}

GameObject& FirstButton(int quiz) {
    switch (quiz) {
        case 0:
            return Quiz0::instance()->numButtons.front()->gameObject();
        case 3:
            return Quiz3::instance()->buttons.front()->gameObject();
        case 5:
            return Quiz5::instance()->_buttons.front()->gameObject();
        default:
            return Quiz6::instance()->_quiz6Buttons.front()->gameObject();
    }
}

// The loop opens each quiz without closing the one before, so ShowSelectQuizPanel itself has to
// hide the previous content.
TEST(QuizPanelTest, StartUpWakesEveryPuzzleThenEachOpeningShowsExactlyOne) {
    PuzzleBoard board(FixtureQuizzes(), 5, false);
    NumButton& dial = *Quiz0::instance()->numButtons.front();
    EXPECT_EQ(LabelOf(dial.gameObject()), "") << "asleep until start-up shows it";
    board.panel->AllQuizOpen();
    EXPECT_EQ(board.Shown(), std::vector<bool>(8, true));
    EXPECT_EQ(LabelOf(dial.gameObject()), "0");
    EXPECT_EQ(LabelOf(Quiz5::instance()->_buttons.front()->gameObject()), "高");
    board.panel->CloseQuizPanel();
    EXPECT_EQ(board.Shown(), std::vector<bool>(8, false));
    for (int quiz = 0; quiz < QuizPanel::quizCount; ++quiz) {
        std::vector<bool> expected(8, false);
        expected[0] = true;
        expected[static_cast<std::size_t>(quiz) + 1] = true;
        board.panel->ShowSelectQuizPanel(quiz);
        EXPECT_EQ(board.Shown(), expected) << quiz;
        EXPECT_EQ(board.panel->OpenQuiz(), quiz);
        // quizCount is 7, one past the last quiz, and -1 is one before the first; both are tried
        // while a quiz is open.
        board.panel->ShowSelectQuizPanel(QuizPanel::quizCount);
        board.panel->ShowSelectQuizPanel(-1);
        EXPECT_EQ(board.Shown(), expected) << "a number outside 0..6 changes nothing";
    }
}

// Each expected list ends with its first value again to cover the wrap: quiz 5 has three values,
// four entries and so three taps.
TEST(FixedAnswerPuzzleTest, TapsCycleThroughEveryValueAndBackToTheFirst) {
    struct Cycle {
        int quiz;
        std::vector<std::string> shown;
    };
    const Cycle cycles[] = {
        {0, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "0"}},
        {3, {"●", "■", "★", "▲", "●"}},
        {5, {"高", "中", "低", "高"}},
        {6, {"♯", "♮", "♭", "♪", "♫", "♬", "♯"}},
    };
    Log::SetEcho(false);
    for (const Cycle& cycle : cycles) {
        SCOPED_TRACE(cycle.quiz);
        PuzzleBoard board(FixtureQuizzes());
        board.panel->ShowSelectQuizPanel(cycle.quiz);
        board.world.Step(kFrame);
        GameObject& button = FirstButton(cycle.quiz);
        std::vector<std::string> shown{LabelOf(button)};
        for (std::size_t i = 1; i < cycle.shown.size(); ++i) {
            board.Tap(button);
            shown.push_back(LabelOf(button));
        }
        EXPECT_EQ(shown, cycle.shown);
    }
    Log::SetEcho(true);
}

// With one shape picture each tap wraps back to index 0. With two hill pictures the taps go 1, 0,
// 1, 0, so the third, low, never comes up and the checks of both button and quiz stay false.
TEST(FixedAnswerPuzzleTest, OnePictureStaysAtTheFirstAndAnUnreachableAnswerIsNeverRight) {
    QuizContent content = FixtureQuizzes();
    content.quiz3Pictures.resize(1);
    content.quiz5Pictures.resize(2);
    content.quiz5Answers = {HillType::low};
    PuzzleBoard board(content);
    Quiz3Button& shape = *Quiz3::instance()->buttons.front();
    Quiz5Button& hill = *Quiz5::instance()->_buttons.front();
    std::set<int> shapes, hills;
    for (int i = 0; i < 4; ++i) {
        shape.TapButton();
        hill.TapButton();
        shapes.insert(shape.selectedImageNum);
        hills.insert(hill.currentNum());
        EXPECT_FALSE(hill.CheckAnswer());
    }
    EXPECT_EQ(shapes, std::set<int>{0});
    EXPECT_EQ(hills, (std::set<int>{0, 1}));
    EXPECT_FALSE(Quiz5::instance()->CheckAllAnswers());
}

// The note is first tapped from ♯ to ♮, so Reveal has to replace a value that has already moved.
TEST(FixedAnswerPuzzleTest, ARevealedNoteShowsItsAnswerTakesNoTapsAndCountsAsRight) {
    PuzzleBoard board(FixtureQuizzes());
    board.panel->ShowSelectQuizPanel(6);
    Quiz6& quiz = *Quiz6::instance();
    Quiz6Button& first = *quiz._quiz6Buttons[0];
    Quiz6Button& second = *quiz._quiz6Buttons[1];
    first.TapButton();
    first.Reveal();
    EXPECT_EQ(LabelOf(first.gameObject()), "♭");
    EXPECT_TRUE(first.CheckAnswer());
    EXPECT_FALSE(first.gameObject().GetComponent<Button>()->interactable);
    // The routed tap meets a button that is not interactable; the direct TapButton call gets past
    // that and must be refused by the note itself.
    board.Tap(first.gameObject());
    first.TapButton();
    EXPECT_EQ(first.currentNum(), static_cast<int>(NoteType::flat));
    EXPECT_FALSE(quiz.CheckAllAnswers()) << "the other note is still at ♯";
    second.Reveal();
    // Revealing a note twice counts once: three Reveal calls in this test leave revealOfNum at 2.
    second.Reveal();
    EXPECT_TRUE(quiz.CheckAllAnswers());
    EXPECT_EQ(quiz.revealOfNum, 2);
}

// The drawn picture a tile shows now: the bands of its one shown group, in the tile's own units.
struct ShownArt {
    int groups = 0;
    std::string name;
    std::vector<Rect> bands;
};

// Only active groups are read. The name is that of the last one found, so it means something only
// when groups is 1; a tile without an "Art" child gives 0 groups.
ShownArt ArtOf(const GameObject& tile) {
    ShownArt art;
    const Transform* holder = tile.transform().Find("Art");
    if (!holder) return art;
    const Rect box{0, 0, 1000, 1000};
    const Rect tileRect = holder->gameObject().GetComponent<RectTransform>()->LocalRect(box);
    for (const auto& group : holder->gameObject().children()) {
        if (!group->activeSelf()) continue;
        ++art.groups;
        art.name = group->name();
        for (const auto& band : group->children())
            art.bands.push_back(band->GetComponent<RectTransform>()->LocalRect(tileRect));
    }
    return art;
}

// Each picture tile draws the picture it stands for, one at a time, and keeps its bottom band free for
// the ↻ mark; quiz 5's hills stand the higher the higher they are named.
TEST(FixedAnswerPuzzleTest, PictureTilesDrawTheirPictureClearOfTheCycleMark) {
    PuzzleBoard board(FixtureQuizzes());
    board.panel->AllQuizOpen();
    for (int quiz : {3, 5}) {
        SCOPED_TRACE(quiz);
        board.panel->ShowSelectQuizPanel(quiz);
        board.world.Step(kFrame);
        GameObject& tile = FirstButton(quiz);
        const float side = tile.GetComponent<RectTransform>()->sizeDelta.y;
        // y grows downward, so the mark's band starts at the tile's height less the mark's: a tile
        // 200 high with a mark 40 high would give 160, and no picture band may reach below that.
        const float markTop =
            side -
            tile.transform().Find("CycleMark")->gameObject().GetComponent<RectTransform>()->sizeDelta.y;
        const std::size_t pictures = quiz == 3 ? 4 : 3;
        // A look lists the position and size of each band; two pictures drawn alike would fall
        // together in the set and leave it too small.
        std::set<std::vector<float>> looks;
        std::vector<float> summits;
        for (std::size_t i = 0; i < pictures; ++i) {
            ShownArt art = ArtOf(tile);
            SCOPED_TRACE(art.name);
            EXPECT_EQ(art.groups, 1);
            EXPECT_EQ(art.name,
                      (quiz == 3 ? FixtureQuizzes().quiz3Pictures : FixtureQuizzes().quiz5Pictures)[i].name);
            // ASSERT ends the test here, so the band checks below cannot pass merely for want of
            // bands.
            ASSERT_GT(art.bands.size(), 3u);
            std::vector<float> look;
            float summit = side;
            for (const Rect& band : art.bands) {
                EXPECT_LE(band.yMax(), markTop + 0.01f);
                look.insert(look.end(), {band.x, band.y, band.width, band.height});
                summit = std::min(summit, band.y);
            }
            looks.insert(look);
            summits.push_back(summit);
            // Tapping last means that pass i reads picture i.
            board.Tap(tile);
        }
        EXPECT_EQ(looks.size(), pictures) << "every picture draws a shape of its own";
        if (quiz == 5) {
            // A hill picture's topmost band is its summit: High, Medium, low.
            EXPECT_LT(summits[0], summits[1]);
            EXPECT_LT(summits[1], summits[2]);
        }
    }
}

// Quiz 3 is not opened by its number here: the start-up open and close has to be enough to set the
// marks.
TEST(FixedAnswerPuzzleTest, Quiz3ShowsItsFirstPictureBeforeAnyTap) {
    PuzzleBoard board(FixtureQuizzes());
    for (Quiz3Button* shape : Quiz3::instance()->buttons) EXPECT_EQ(shape->mark->text, "●");
}

// Three dials have 3! = 6 orders. Seeds 1 to 60 are fixed, so the orders found are the same on
// every run.
TEST(FixedAnswerPuzzleTest, Quiz0ShufflesOnlyTheDisplayOrderOncePerScene) {
    std::set<std::vector<int>> orders;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        PuzzleBoard board(FixtureQuizzes(), seed);
        const std::vector<int> order = board.DisplayOrder();
        orders.insert(order);
        std::vector<int> answers;
        for (NumButton* dial : Quiz0::instance()->numButtons) answers.push_back(dial->answerOfNum);
        EXPECT_EQ(answers, (std::vector<int>{3, 0, 9})) << "each dial keeps its own digit";
        board.panel->ShowSelectQuizPanel(0);
        board.panel->CloseQuizPanel();
        board.panel->ShowSelectQuizPanel(0);
        EXPECT_EQ(board.DisplayOrder(), order) << "reopening does not shuffle again";
    }
    EXPECT_EQ(orders.size(), 6u) << "every order of three dials turns up, the unchanged one too";
}

// Marks are gathered in numButtons order, not shown order: with the dials shown as {2, 0, 1} the
// row would read ③, ①, ② and this list still ①, ②, ③.
TEST(FixedAnswerPuzzleTest, Quiz0DialsCarryTheNotesNumberingWhereverTheyAreShown) {
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        PuzzleBoard board(FixtureQuizzes(), seed);
        const std::vector<NumButton*>& dials = Quiz0::instance()->numButtons;
        std::vector<std::string> marks;
        for (const NumButton* dial : dials) {
            const Transform* mark = dial->gameObject().transform().Find("Mark");
            ASSERT_NE(mark, nullptr);
            marks.push_back(mark->gameObject().GetComponent<Text>()->text);
            EXPECT_EQ(LabelOf(dial->gameObject()), "0") << "the number, not the mark, is the dial's label";
        }
        EXPECT_EQ(marks, (std::vector<std::string>{"①", "②", "③"})) << "seed " << seed;
    }
}

}  // namespace
}  // namespace yuki::test
