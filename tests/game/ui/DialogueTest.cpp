/*
 * Tests the message window: typing, advancing by taps, closing, the yes and no options, and the
 * callbacks that chain one step to the next. The fixture puts the dialogue on a canvas above a
 * main interface whose single button counts the taps that get through. Tests mostly act through
 * the tap router and step frames, since typing and closing take time, then check the text, the
 * main interface's alpha, the clock and how often callbacks ran. A plain dialogue runs its
 * callback after the window has closed, whereas an option runs its own during the tap.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TapRouter.h"
#include "game/events/EventManager.h"
#include "game/inventory/InventoryBuilder.h"
#include "game/inventory/ItemGenerator.h"
#include "game/ui/Dialogue.h"
#include "game/world/ScreenManager.h"
#include "game/world/TimeController.h"
#include "tests/support/Canvases.h"
#include "tests/support/Frames.h"

namespace yuki {
namespace {

using test::Backdrop;
using test::ScreenCanvas;

using test::StepFrames;

constexpr Vec2 kWindowPoint{540, 1600};  // inside the message window
constexpr Vec2 kFieldPoint{540, 400};    // above it, on the main interface

// The game screen: a main interface with one full-screen button, the screen
// manager and the clock, and the dialogue on a canvas of its own above them.
class DialogueTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Log::Clear();
        GameObject& main = ScreenCanvas("MainUI");
        mainUI = &main.AddComponent<CanvasGroup>();
        // Fills the screen, so a tap that the dialogue doesn't hold back raises fieldTaps.
        Backdrop(main, Color::White()).AddComponent<Button>().AddListener([this] { ++fieldTaps; });
        screen = &BuildScreenManager(*mainUI);
        clock = &BuildTimeController(main, GameObject::Create("Sun").transform());
        // The starting time behind the later figures: declining leaves 40, while accepting a cost
        // of 30 gives 70.
        clock->SetCurrentTime(40);
        GameObject& top = GameObject::Create("DialogueCanvas");
        // Sorts the dialogue above the main canvas, so it gets taps first.
        top.AddComponent<Canvas>().sortOrder = 10;
        top.AddComponent<RectTransform>().Stretch();
        dialogue = &BuildDialogue(top);
        Frames(31);  // past the scene's opening fade
    }
    void Frames(int n) { StepFrames(world, n); }
    void Tap(Vec2 at) { router.TapAt(at); }
    // The sentence on screen once it has been typed in full.
    std::string Typed() {
        // Thirty frames outlast the window's opening and the typing of these short sentences at
        // one code point per frame.
        Frames(30);
        return dialogue->dialogueText->text;
    }
    bool Shown() const { return dialogue->dialogueBox->activeSelf(); }
    // Looks up the hierarchy, so options inside a closed window count as not shown even if their
    // own flag is still set.
    bool OptionsShown() const { return dialogue->optionButtons->activeInHierarchy(); }
    static Event Question(bool hidesMainUI) {
        Event e;
        e.eventName = EventName::Fishing;
        e.sentences = {"川がある。", "釣りをする？"};
        e.hasBranchEvent = true;
        e.mainUIHideFlag = hidesMainUI;
        e.yesOptionString = "はい";
        e.noOptionString = "いいえ";
        e.timeCost = 30;
        return e;
    }
    // Taps through the sentences of a question to its options.
    void ReachOptions() {
        // One pass for each of the two sentences in Question: wait for the typing, then tap. The
        // second tap goes past the last sentence and shows the options. A question of another
        // length needs another count.
        for (int i = 0; i < 2; ++i) {
            Typed();
            Tap(kWindowPoint);
        }
    }
    // Option buttons: the left one answers yes.
    void TapYes() { Tap({300, 1630}); }
    // The buttons sit either side of the middle at x = 540, with yes at 300 and no at 780, each
    // 240 away.
    void TapNo() { Tap({780, 1630}); }

    World world;
    // Declared after the world because it is built from a reference to it; members are constructed
    // in order of declaration.
    TapRouter router{world};
    CanvasGroup* mainUI = nullptr;
    ScreenManager* screen = nullptr;
    TimeController* clock = nullptr;
    Dialogue* dialogue = nullptr;
    int fieldTaps = 0;
};

TEST_F(DialogueTest, TypesOneCodePointPerFrameStartingAtOnce) {
    dialogue->StartDialogue({"A●★あ−。"});
    // Recorded before any frame has run, since the first code point appears within StartDialogue
    // itself. Six code points then need five frames, and the sixth frame shows that the text stays
    // put once complete.
    std::vector<std::string> seen{dialogue->dialogueText->text};
    for (int i = 0; i < 6; ++i) {
        Frames(1);
        seen.push_back(dialogue->dialogueText->text);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"A", "A●", "A●★", "A●★あ", "A●★あ−", "A●★あ−。", "A●★あ−。"}));
}

TEST_F(DialogueTest, TheChosenSpeedTypesMoreCodePointsAFrame) {
    // Each speed and the text on screen at the start and after each of two frames.
    const std::pair<TextSpeed, std::vector<std::string>> speeds[] = {
        {TextSpeed::normal, {"A", "A●", "A●★"}},
        {TextSpeed::fast, {"A●★", "A●★あ−。", "A●★あ−。"}},
        {TextSpeed::instant, {"A●★あ−。", "A●★あ−。", "A●★あ−。"}},
    };
    for (const auto& [speed, expected] : speeds) {
        dialogue->textSpeed = speed;
        dialogue->StartDialogue({"A●★あ−。"});
        std::vector<std::string> seen{dialogue->dialogueText->text};
        for (int i = 0; i < 2; ++i) {
            Frames(1);
            seen.push_back(dialogue->dialogueText->text);
        }
        EXPECT_EQ(seen, expected) << static_cast<int>(speed);
    }
}

TEST_F(DialogueTest, ChainedCallbackRunsOnceAfterTheWindowHasClosed) {
    // Starts with the main interface hidden, so it would be noticed if the dialogue brought it
    // back.
    mainUI->alpha = 0;
    int runs = 0;
    bool shownWhenRun = true;
    dialogue->StartDialogue({"雪が降ってきた。", "急ごう。"}, [&] {
        ++runs;
        shownWhenRun = Shown();
    });
    EXPECT_EQ(Typed(), "雪が降ってきた。");
    Tap(kFieldPoint);
    EXPECT_EQ(fieldTaps, 0) << "the guard keeps taps from the field";
    Tap(kWindowPoint);
    EXPECT_EQ(Typed(), "急ごう。");
    Tap(kWindowPoint);
    // The close takes six frames. After five the window is still up and the callback has not run;
    // the sixth hides the window first and then runs it.
    Frames(5);
    EXPECT_EQ(runs, 0);
    EXPECT_TRUE(Shown());
    Frames(1);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(shownWhenRun);
    EXPECT_FALSE(dialogue->raycastGuard->activeSelf());
    Frames(60);
    EXPECT_EQ(runs, 1);
    EXPECT_FLOAT_EQ(mainUI->alpha, 0) << "a chained dialogue leaves the main interface to its callback";
    Tap(kFieldPoint);
    EXPECT_EQ(fieldTaps, 1);
}

TEST_F(DialogueTest, PlainDialogueWithoutCallbackBringsTheMainInterfaceBack) {
    mainUI->alpha = 0;
    dialogue->StartDialogue({"何もない。"});
    Typed();
    Tap(kWindowPoint);
    Frames(30);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(mainUI->alpha, 1);
}

TEST_F(DialogueTest, HalfTypedSentenceIsSkippedNotCompleted) {
    dialogue->StartDialogue({"一二三四五", "六七"});
    Frames(6);  // the window has opened; the first sentence is fully typed by now
    // Starting again on a window that is already open types from the first frame: one character at
    // once and one more after a frame. Advancing then abandons the rest and goes straight to the
    // first character of the next sentence.
    dialogue->StartDialogue({"一二三四五", "六七"});
    Frames(1);
    ASSERT_EQ(dialogue->dialogueText->text, "一二");
    dialogue->DisplayNextSentence();
    EXPECT_EQ(dialogue->dialogueText->text, "六");
    EXPECT_EQ(Typed(), "六七");
}

TEST_F(DialogueTest, SecondOptionClosesAndRunsNothing) {
    for (bool hides : {false, true}) {
        SCOPED_TRACE(hides ? "record hides the main interface" : "record keeps it");
        mainUI->alpha = 1;
        int yes = 0;
        dialogue->StartDialogueEvent(Question(hides), [&] { ++yes; });
        Frames(30);
        // The record's flag decides whether the main interface is hidden while the question is up.
        // After a no it must be visible in both cases.
        EXPECT_FLOAT_EQ(mainUI->alpha, hides ? 0 : 1);
        ReachOptions();
        ASSERT_TRUE(OptionsShown());
        EXPECT_FALSE(dialogue->nextButton->activeSelf());
        EXPECT_EQ(dialogue->yesButtonText->text, "はい");
        EXPECT_EQ(dialogue->noButtonText->text, "いいえ");
        TapNo();
        Frames(30);
        EXPECT_FALSE(Shown());
        EXPECT_EQ(yes, 0);
        EXPECT_FLOAT_EQ(mainUI->alpha, 1);
        EXPECT_FLOAT_EQ(clock->GetCurrentTime(), 40);
    }
}

TEST_F(DialogueTest, FirstOptionSpendsTheCostAndRunsTheCallbackWithTheWindowOpen) {
    int yes = 0, no = 0;
    dialogue->StartDialogueEvent(
        Question(false), [&] { ++yes; }, [&] { ++no; });
    ReachOptions();
    Log::Clear();
    TapYes();
    // Checked without stepping a frame, because the yes callback runs inside the tap.
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);
    EXPECT_FLOAT_EQ(clock->GetCurrentTime(), 70);
    ASSERT_FALSE(Log::Lines().empty());
    // Spending the cost writes the number of minutes as the first log line.
    EXPECT_EQ(Log::Lines().front().text, "30");
    Frames(30);
    // Answering yes does not close the window, so the button can be tapped a second time. That tap
    // must neither run the callback nor charge the 30 minutes again.
    EXPECT_TRUE(Shown());
    TapYes();
    EXPECT_EQ(yes, 1) << "the callback was used up; nothing more is spent";
    EXPECT_FLOAT_EQ(clock->GetCurrentTime(), 70);
}

TEST_F(DialogueTest, AfterTheGameOverTheFirstOptionWaitsForTheEnding) {
    auto& events = GameObject::Create("Events").AddComponent<EventManager>();
    struct Case {
        bool gameOver, ending;
        int runs;
    };
    // Normal play runs the callback, a game over blocks it, and the ending lets it through again.
    for (const Case& c : {Case{false, false, 1}, Case{true, false, 0}, Case{true, true, 1}}) {
        SCOPED_TRACE(std::to_string(c.gameOver) + std::to_string(c.ending));
        events.gameOverFlag = c.gameOver;
        events.nowEndingFlag = c.ending;
        // The clock is not reset between cases, so it runs 40, 70, 100, 130 and each case is
        // measured from its own start.
        float before = clock->GetCurrentTime();
        int runs = 0;
        dialogue->StartDialogueEvent(Question(false), [&] { ++runs; });
        ReachOptions();
        TapYes();
        EXPECT_EQ(runs, c.runs);
        EXPECT_FLOAT_EQ(clock->GetCurrentTime(), before + 30) << "the minutes are spent either way";
    }
}

TEST_F(DialogueTest, AfterTheGameOverAPlainDialogueLeavesTheMainInterfaceHidden) {
    GameObject::Create("Events").AddComponent<EventManager>().gameOverFlag = true;
    // Same start as the plain dialogue test, which expects 1 at the end; with the game-over flag
    // set the alpha has to stay 0.
    mainUI->alpha = 0;
    dialogue->StartDialogue({"終わり。"});
    Typed();
    Tap(kWindowPoint);
    Frames(40);
    EXPECT_FALSE(Shown());
    EXPECT_FLOAT_EQ(mainUI->alpha, 0);
}

TEST_F(DialogueTest, NoCallbackRunsAtOnceWithoutWaitingForTheClose) {
    int no = 0;
    dialogue->StartDialogueEvent(Question(true), nullptr, [&] { ++no; });
    ReachOptions();
    TapNo();
    // Runs within the tap, before any frame of closing. Without a no callback the dialogue
    // restores the main interface itself, as the second-option test expects; with one, that is
    // left to the callback.
    EXPECT_EQ(no, 1);
    Frames(30);
    EXPECT_FLOAT_EQ(mainUI->alpha, 0) << "the no-callback takes over the main interface";
}

TEST_F(DialogueTest, NewDialogueReplacesShownOptionsAndTheirCallbacks) {
    int oldYes = 0, oldNo = 0;
    dialogue->StartDialogueEvent(
        Question(false), [&] { ++oldYes; }, [&] { ++oldNo; });
    ReachOptions();
    dialogue->StartDialogue({"別の話。"});
    EXPECT_FALSE(OptionsShown());
    EXPECT_TRUE(dialogue->nextButton->activeSelf());
    // The handlers are called directly because the options are hidden and can't be tapped. The
    // earlier question's callbacks must already have been dropped.
    dialogue->TapYesButton();
    dialogue->TapNoButton();
    Frames(30);
    EXPECT_EQ(oldYes, 0);
    EXPECT_EQ(oldNo, 0);
}

TEST_F(DialogueTest, StartsWithoutSentences) {
    int chained = 0;
    // With nothing to type, the dialogue goes straight to its six-frame close and then runs the
    // callback.
    dialogue->StartDialogue({}, [&] { ++chained; });
    Frames(6);
    EXPECT_EQ(chained, 1);
    EXPECT_FALSE(Shown());
    Event question = Question(false);
    question.sentences.clear();
    dialogue->StartDialogueEvent(question, [] {});
    // No frame is needed: an empty question shows its options within the call that starts it.
    EXPECT_TRUE(OptionsShown());
}

TEST_F(DialogueTest, DialogueStartedDuringTheCloseStaysShown) {
    int first = 0, second = 0;
    dialogue->StartDialogue({"一つ目。"}, [&] { ++first; });
    Typed();
    Tap(kWindowPoint);
    Frames(3);  // halfway through the close
    // Starting now cancels the close in progress and discards its callback, so `first` must stay 0
    // for good.
    dialogue->StartDialogue({"二つ目。"}, [&] { ++second; });
    Frames(30);
    EXPECT_TRUE(Shown());
    // The interrupted close must not leave the box at a partial size.
    EXPECT_FLOAT_EQ(dialogue->dialogueBox->transform().localScale.x, 1);
    EXPECT_EQ(dialogue->dialogueText->text, "二つ目。");
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
    // The second dialogue then closes in the usual six frames and runs its own callback.
    Tap(kWindowPoint);
    Frames(6);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(Shown());
}

TEST_F(DialogueTest, ChainThatOpensTheNextDialogueKeepsItShown) {
    // The callback opens a dialogue from inside the end of a close. That works because the old
    // window is hidden before the callback runs, so nothing hides the new one afterwards.
    dialogue->StartDialogue({"一つ目。"}, [this] { dialogue->StartDialogue({"続き。"}); });
    Typed();
    Tap(kWindowPoint);
    Frames(30);
    EXPECT_TRUE(Shown());
    EXPECT_EQ(dialogue->dialogueText->text, "続き。");
}

TEST_F(DialogueTest, ObtainedItemSentence) {
    Item knife;
    knife.itemName = ItemName::Knife;
    knife.itemNameForDisplay = "ナイフ";
    // The database holds just the knife. The rope has no display name to look up, so its sentence
    // starts with the bare particle.
    BuildItemGenerator(ItemDataBase{{knife}});
    struct Case {
        ItemName item;
        std::string sentence;
    };
    for (const Case& c :
         {Case{ItemName::Knife, "ナイフを手に入れた。"}, Case{ItemName::Rope, "を手に入れた。"}}) {
        dialogue->StartGetItemDialogue(c.item);
        EXPECT_EQ(Typed(), c.sentence);
    }
}

}  // namespace
}  // namespace yuki
