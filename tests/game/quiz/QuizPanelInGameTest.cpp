// The quiz panel in the shipped game scene, as a player sees and taps it: what it leaves whole around
// it, where the message window stands while it is open, and which panel takes the taps.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/save/MemorySaveStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTree.h"
#include "game/endings/EndingScrollView.h"
#include "game/hints/HintPanel.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/quiz/Quiz2.h"
#include "game/quiz/Quiz2Button.h"
#include "game/quiz/QuizPanel.h"
#include "game/session/GameContent.h"
#include "game/session/GameScene.h"
#include "game/ui/BottomUIButton.h"
#include "game/ui/Dialogue.h"
#include "game/ui/ExplainDialogue.h"
#include "game/ui/SettingPanel.h"
#include "game/world/CameraController.h"
#include "tests/support/Frames.h"
#include "tests/support/QuietLog.h"
#include "tests/support/ShippedContent.h"
#include "tests/support/ShippedGameScene.h"

namespace yuki {
namespace {

using test::QuietLog;

using test::ShippedContent;

using test::StepFrames;

constexpr Vec2 kWindow{1080, 1920};
// The reference size of the smallest tap target and the smallest text.
constexpr float kLeastTarget = 120;
constexpr float kLeastText = 32;

bool IsUnder(const GameObject& object, const GameObject& root) {
    for (const GameObject* o = &object; o; o = o->parent())
        if (o == &root) return true;
    return false;
}

bool Overlap(const Rect& a, const Rect& b) { return !Rect::Intersection(a, b).empty(); }

class QuizPanelInGame : public ::testing::Test {
  protected:
    QuietLog quiet;
    QuizPanelInGame() {
        Time::Reset();
        RegisterGameScene(world, store, ShippedContent());
        world.LoadSceneNow("GameScene");
        test::AimAtMainCamera(router, kWindow);
        Dialogue::instance()->EndDialogue();
        // Past the scene's fade from black and the opening talk's close, and the explanation it opens.
        Frames(45);
        ExplainDialogue::instance()->CloseExplainDialogue();
    }

    void Frames(int n) { StepFrames(world, n); }
    QuizPanel& Panel() { return *QuizPanel::instance(); }
    GameObject& Content(int quiz) { return *Panel().quizContens[static_cast<std::size_t>(quiz)]; }
    // Opens quiz n at the frozen river's zoom point, where quiz 2 opens, so that the way back out of
    // the zoomed view shows.
    void OpenZoomed(int quiz) {
        CameraController& camera = *CameraController::instance();
        if (camera.GetSceneState()[0] != 8) camera.ChangeCurrentSceneImmediately(8);
        camera.ZoomCameraOnImmediately(0);
        Panel().ShowSelectQuizPanel(quiz);
        Frames(2);
    }
    Rect Drawn(const GameObject& object) const {
        UiTree tree = UiTree::Collect(world, kWindow);
        int node = tree.IndexOf(object);
        return node >= 0 ? tree.nodes()[static_cast<std::size_t>(node)].rect : Rect{};
    }
    std::vector<TapTarget> TargetsUnder(const GameObject& root) const {
        std::vector<TapTarget> found;
        for (const TapTarget& t : router.Targets())
            if (t.object && IsUnder(*t.object, root)) found.push_back(t);
        return found;
    }
    int FieldTargets() const {
        int count = 0;
        for (const TapTarget& t : router.Targets()) count += t.kind == TapTarget::Kind::Collider;
        return count;
    }

    World world;
    MemorySaveStore store;
    TapRouter router{world};
};

// Every point of "▼ 戻る" answers a tap on it, with any quiz open over the zoomed view.
TEST_F(QuizPanelInGame, TheWayBackIsWholeAndTappableOverEveryQuiz) {
    GameObject& back = *BottomUIButton::instance()->zoomOffButton;
    for (int quiz = 0; quiz < QuizPanel::quizCount; ++quiz) {
        SCOPED_TRACE("quiz " + std::to_string(quiz));
        OpenZoomed(quiz);
        ASSERT_TRUE(back.activeInHierarchy());
        UiTree tree = UiTree::Collect(world, kWindow);
        const Rect r = Drawn(back);
        ASSERT_FALSE(r.empty());
        int missed = 0;
        for (float fy = 0.02f; fy < 1; fy += 0.08f)
            for (float fx = 0.02f; fx < 1; fx += 0.08f) {
                const int hit = tree.Raycast({r.x + r.width * fx, r.y + r.height * fy});
                missed += hit < 0 || tree.ButtonAt(hit) != back.GetComponent<Button>();
            }
        EXPECT_EQ(missed, 0);
        Panel().CloseQuizPanel();
    }
}

// Each quiz can be left by "▼ 戻る" also where it opens over the scene's own view (where the view hides
// the way back), and leaving it so leaves the camera where it stands. Meanwhile the turn arrows under
// the quiz's guard are drawn dimmed and are not offered as targets.
TEST_F(QuizPanelInGame, EveryQuizCanBeLeftByTheWayBackWithTheArrowsDimmedUnderIt) {
    BottomUIButton& buttons = *BottomUIButton::instance();
    CameraController& camera = *CameraController::instance();
    GameObject& back = *buttons.zoomOffButton;
    auto listed = [&](const GameObject& object) {
        for (const TapTarget& t : router.Targets())
            if (t.object == &object) return true;
        return false;
    };
    auto arrowAlpha = [](const GameObject* arrow) {
        return arrow->GetComponentInChildren<Text>(true)->color.a;
    };
    ASSERT_FALSE(back.activeInHierarchy()) << "the first view shows no way back of its own";
    for (int quiz = 0; quiz < QuizPanel::quizCount; ++quiz) {
        SCOPED_TRACE("quiz " + std::to_string(quiz));
        const std::vector<int> view = camera.GetSceneState();
        Panel().ShowSelectQuizPanel(quiz);
        Frames(2);
        EXPECT_TRUE(listed(back));
        for (const GameObject* arrow : {buttons.turnLeftButton, buttons.turnRightButton}) {
            EXPECT_FALSE(listed(*arrow));
            EXPECT_LT(arrowAlpha(arrow), 0.5f);
            EXPECT_FALSE(arrow->GetComponent<Button>()->interactable);
        }
        router.TapAt(Drawn(back).Center());
        Frames(2);
        EXPECT_LT(Panel().OpenQuiz(), 0);
        EXPECT_EQ(camera.GetSceneState(), view);
        EXPECT_EQ(camera.CurrentZoom(), -1);
        EXPECT_FALSE(back.activeInHierarchy());
        for (const GameObject* arrow : {buttons.turnLeftButton, buttons.turnRightButton}) {
            EXPECT_TRUE(listed(*arrow));
            EXPECT_EQ(arrowAlpha(arrow), 1.0f);
        }
    }
    // From a zoom point the way back still returns to the view it was entered from.
    OpenZoomed(2);
    Frames(40);
    router.TapAt(Drawn(back).Center());
    Frames(2);
    EXPECT_LT(Panel().OpenQuiz(), 0);
    EXPECT_EQ(camera.CurrentZoom(), -1);
}

// The rule stays on the panel under the title, and the message window that says it when the quiz opens
// stands clear of the rule, the board and every button of the quiz.
TEST_F(QuizPanelInGame, TheRuleStaysOnThePanelAndTheMessageWindowCoversNoneOfThePuzzle) {
    Dialogue& dialogue = *Dialogue::instance();
    for (int quiz = 0; quiz < QuizPanel::quizCount; ++quiz) {
        SCOPED_TRACE("quiz " + std::to_string(quiz));
        dialogue.StartDialogue(
            {"一番下(●)から一番上(★)までの経路で、経路上の数字の合計が最小の経路を考えよう!"});
        OpenZoomed(quiz);
        Frames(15);
        Transform* rule = Content(quiz).transform().Find("Rule");
        ASSERT_NE(rule, nullptr);
        const Text* ruleText = rule->gameObject().GetComponentInChildren<Text>();
        ASSERT_NE(ruleText, nullptr);
        EXPECT_EQ(ruleText->text, ShippedContent().quizzes.rules.at(static_cast<std::size_t>(quiz)));
        EXPECT_TRUE(rule->gameObject().activeInHierarchy());

        const Rect window = Drawn(*dialogue.dialogueBox);
        ASSERT_FALSE(window.empty());
        EXPECT_FALSE(Overlap(window, Drawn(rule->gameObject())));
        int buttons = 0;
        for (Button* button : Content(quiz).GetComponentsInChildren<Button>()) {
            if (!button->gameObject().activeInHierarchy()) continue;
            ++buttons;
            EXPECT_FALSE(Overlap(window, Drawn(button->gameObject()))) << button->gameObject().name();
        }
        EXPECT_GT(buttons, 0);

        dialogue.EndDialogue();
        Panel().CloseQuizPanel();
        Frames(10);
    }
}

// A question asked while a quiz is open (the checklist's "救助を待つ" over it) keeps its line of text and
// both option buttons inside the smaller window, the buttons under the line.
TEST_F(QuizPanelInGame, AQuestionOverAnOpenQuizFitsItsLineAndItsOptions) {
    Dialogue& dialogue = *Dialogue::instance();
    Panel().ShowSelectQuizPanel(1);
    Event question;
    question.sentences = {"（ここで一日が終わります）"};
    question.hasBranchEvent = true;
    question.yesOptionString = "はい";
    question.noOptionString = "いいえ";
    dialogue.StartDialogueEvent(question, [] {});
    Frames(30);
    dialogue.DisplayNextSentence();
    Frames(2);
    ASSERT_TRUE(dialogue.optionButtons->activeInHierarchy());
    const Rect window = Drawn(*dialogue.dialogueBox);
    const Rect text = Drawn(dialogue.dialogueText->gameObject());
    const float lineBottom = text.y + dialogue.dialogueText->fontSize * dialogue.dialogueText->lineSpacing;
    for (const char* name : {"YesButton", "NoButton"}) {
        const Rect option = Drawn(dialogue.optionButtons->transform().Find(name)->gameObject());
        EXPECT_GE(option.y, lineBottom) << name;
        EXPECT_LE(option.yMax(), window.yMax()) << name;
        EXPECT_FALSE(Overlap(option, Drawn(Content(1)))) << name;
    }
}

// The message window takes its own height back once the quiz has closed.
TEST_F(QuizPanelInGame, TheMessageWindowIsItsOwnSizeAgainOnceTheQuizCloses) {
    Dialogue& dialogue = *Dialogue::instance();
    dialogue.StartDialogue({"a"});
    Frames(10);
    const Rect before = Drawn(*dialogue.dialogueBox);
    Panel().ShowSelectQuizPanel(1);
    Frames(2);
    EXPECT_LT(Drawn(*dialogue.dialogueBox).height, before.height);
    Panel().CloseQuizPanel();
    Frames(2);
    EXPECT_EQ(Drawn(*dialogue.dialogueBox), before);
}

// A panel opened over a quiz takes the taps alone; closed again, the quiz has them back and the field
// behind the quiz still none.
TEST_F(QuizPanelInGame, OnePanelTakesTapsAtATime) {
    struct Over {
        const char* name;
        std::function<void()> open, close;
        std::function<const GameObject*()> panel;
    };
    const std::vector<Over> panels = {
        {"checklist", [] { RequiredItemBox::instance()->ShowRequiredItemsPanel(); },
         [] { RequiredItemBox::instance()->CloseRequiredItemsPanel(); },
         [] { return RequiredItemBox::instance()->requiredItemsBox; }},
        {"hints", [] { HintPanel::instance()->ShowHintPanel(); },
         [] { HintPanel::instance()->CloseHintPanel(); }, [] { return HintPanel::instance()->hintPanel; }},
        {"gallery", [] { EndingScrollView::instance()->ShowEndingScrollView(); },
         [] { EndingScrollView::instance()->CloseEndingScrollView(); },
         [] { return EndingScrollView::instance()->scrollView; }},
        {"settings", [] { SettingPanel::instance()->ShowSettingPanel(); },
         [] { SettingPanel::instance()->CloseSettingPanel(); },
         [] { return SettingPanel::instance()->settingPanel; }},
    };
    // Facing the way on, where the field has targets to keep from taps.
    CameraController::instance()->SetSceneState(0, 2);
    Frames(1);
    ASSERT_GT(FieldTargets(), 0);
    for (int quiz : {1, 2}) {
        for (const Over& over : panels) {
            SCOPED_TRACE(std::string(over.name) + " over quiz " + std::to_string(quiz));
            Panel().ShowSelectQuizPanel(quiz);
            Frames(2);
            ASSERT_FALSE(TargetsUnder(Content(quiz)).empty());
            EXPECT_EQ(FieldTargets(), 0);
            over.open();
            Frames(2);
            EXPECT_TRUE(TargetsUnder(Content(quiz)).empty());
            EXPECT_FALSE(TargetsUnder(*over.panel()).empty());
            over.close();
            Frames(2);
            EXPECT_FALSE(TargetsUnder(Content(quiz)).empty());
            EXPECT_EQ(FieldTargets(), 0) << "the field behind the quiz";
            Panel().CloseQuizPanel();
            Frames(2);
        }
    }
}

// Every control of every quiz can be hit with a finger and every text read; each dial and tile that a
// tap cycles shows a mark saying so.
TEST_F(QuizPanelInGame, ControlsAreLargeTextsLegibleAndDialsShowThatATapCyclesThem) {
    for (int quiz = 0; quiz < QuizPanel::quizCount; ++quiz) {
        SCOPED_TRACE("quiz " + std::to_string(quiz));
        OpenZoomed(quiz);
        for (Text* text : Content(quiz).GetComponentsInChildren<Text>()) {
            if (text->gameObject().activeInHierarchy() && !text->text.empty()) {
                EXPECT_GE(text->fontSize, kLeastText) << text->text;
            }
        }
        int cycling = 0;
        for (Button* button : Content(quiz).GetComponentsInChildren<Button>()) {
            GameObject& object = button->gameObject();
            if (!object.activeInHierarchy()) continue;
            const Rect r = Drawn(object);
            EXPECT_GE(r.width, kLeastTarget) << object.name();
            EXPECT_GE(r.height, kLeastTarget) << object.name();
            if (object.name() != "Dial" && object.name() != "Picture") continue;
            ++cycling;
            Transform* mark = object.transform().Find("CycleMark");
            ASSERT_NE(mark, nullptr) << "a dial without its mark";
            EXPECT_TRUE(mark->gameObject().activeInHierarchy());
            EXPECT_EQ(mark->gameObject().GetComponent<Text>()->text, "↻");
        }
        // Quizzes 1 and 2 are boards of cells that a tap selects; the others are all dials or tiles.
        if (quiz != 1 && quiz != 2) {
            EXPECT_GT(cycling, 0);
        }
        Panel().CloseQuizPanel();
    }
}

// The crossing names its start and its goal on their cells; the cells walked turn the goal's yellow, the
// goal told apart by its caption.
TEST_F(QuizPanelInGame, TheCrossingMarksItsStartAndGoal) {
    OpenZoomed(2);
    Quiz2& quiz = *Quiz2::instance();
    auto CellObject = [&](Cell at) -> GameObject& {
        return quiz.buttonMap()[static_cast<std::size_t>(at.y)][static_cast<std::size_t>(at.x)]->gameObject();
    };
    const auto captionOf = [](const GameObject& object) {
        Transform* line = object.transform().Find("Caption");
        return line ? line->gameObject().GetComponent<Text>()->text : std::string("(none)");
    };
    EXPECT_EQ(captionOf(CellObject(quiz.startCell())), "スタート");
    EXPECT_EQ(captionOf(CellObject(quiz.goalCell())), "ゴール");
    EXPECT_EQ(captionOf(CellObject({2, 2})), "");
    const Color goal = CellObject(quiz.goalCell()).GetComponent<Image>()->color;
    EXPECT_NE(CellObject(quiz.startCell()).GetComponent<Image>()->color, goal);
    quiz.TapCell(quiz.startCell());
    EXPECT_EQ(CellObject(quiz.startCell()).GetComponent<Image>()->color, goal);
    Panel().CloseQuizPanel();
}

}  // namespace
}  // namespace yuki
