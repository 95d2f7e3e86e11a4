#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "game/endings/EndingManager.h"
#include "game/foundation/SaveDataManager.h"
#include "game/foundation/SaveKeys.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/quiz/Quiz1.h"
#include "game/quiz/Quiz2.h"
#include "game/quiz/Quiz4.h"
#include "game/services/AdmobInterstitialAd.h"
#include "game/services/AdmobReward.h"
#include "game/services/PlaceholderAdView.h"
#include "game/ui/AlertDialogue.h"
#include "game/ui/AnswerDialogue.h"
#include "tests/game/hints/HintSceneFixture.h"

namespace yuki {
namespace {

using H = HintName;

PlaceholderAdView* ShowingAdvert(World& world) {
    for (const auto& root : world.roots())
        if (auto* view = root->GetComponent<PlaceholderAdView>();
            view && view->state() == PlaceholderAdView::State::Showing)
            return view;
    return nullptr;
}

TEST(HintAnswers, GeneratedPuzzlesNameTheirAnswersInRows1And4And14) {
    MemorySaveStore store;
    test::HintScene scene(store);
    EXPECT_EQ(scene.Row(H::Quiz1Hint).answer, "答えの経路の合計値は「" +
                                                  std::to_string(Quiz1::instance()->GetQuiz1Answer()) +
                                                  "」です。足してそのようになる経路を選びます。");
    EXPECT_EQ(scene.Row(H::Quiz2Hint).answer,
              "答えの経路は「" + Quiz2::instance()->GetAnswerString() + "」の順番です");
    const std::string& quiz4 = scene.Row(H::Quiz4Hint).answer;
    EXPECT_NE(quiz4.find("答えは「" + Quiz4::instance()->GetQuiz4AnswerString() + "」になります。"),
              std::string::npos);
    EXPECT_EQ(quiz4.rfind("「数字=□」に着目して", 0), 0u);
    // The other rows keep their authored answers.
    EXPECT_EQ(scene.Row(H::Quiz0Hint).answer, test::ShippedContent().hints.hintsList[0].answer);
}

TEST(HintAnswers, RowsAreBuiltOnceInHintOrder) {
    MemorySaveStore store;
    test::HintScene scene(store);
    scene.panel->CreateHintContainerPrefab();
    ASSERT_EQ(scene.panel->hintContainers().size(), 22u);
    for (std::size_t i = 0; i < 22; ++i)
        EXPECT_EQ(scene.panel->hintContainers()[i]->hintName, static_cast<H>(i));
}

TEST(HintAnswers, DecliningTheNoticeShowsNoAdvertAndNoAnswer) {
    MemorySaveStore store;
    test::HintScene scene(store);
    scene.Seconds(1.5);
    scene.Row(H::Quiz0Hint).TapAnswerButton();
    ASSERT_EQ(scene.dialogues.shown, std::vector<std::string>{"alert|短い動画を見ると答えが表示されます。"});
    scene.dialogues.pendingYes = nullptr;  // No: the alert drops its callback
    scene.Seconds(5);
    EXPECT_EQ(ShowingAdvert(scene.world), nullptr);
    EXPECT_EQ(scene.dialogues.shown.size(), 1u);
    EXPECT_EQ(AdmobReward::instance()->storedRewardCount(), 0u);
}

TEST(HintAnswers, AnswersAskedBeforeAndAfterTheVideoLoadedBothShowInOrder) {
    MemorySaveStore store;
    test::HintScene scene(store);
    ASSERT_FALSE(AdmobReward::instance()->IsLoaded());
    scene.Row(H::Quiz1Hint).TapAnswerButton();
    scene.dialogues.pendingYes();
    EXPECT_EQ(ShowingAdvert(scene.world), nullptr);  // nothing to play yet; the request waits
    scene.Seconds(1.5);
    ASSERT_TRUE(AdmobReward::instance()->IsLoaded());
    scene.Row(H::Quiz0Hint).TapAnswerButton();
    scene.dialogues.pendingYes();
    PlaceholderAdView* video = ShowingAdvert(scene.world);
    ASSERT_NE(video, nullptr);
    scene.Seconds(3.1);
    video->Close();
    const std::vector<std::string> answers(scene.dialogues.shown.end() - 2, scene.dialogues.shown.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"answer|答え|" + scene.Row(H::Quiz1Hint).answer + "|",
                                                 "answer|答え|" + scene.Row(H::Quiz0Hint).answer + "|"}));
}

TEST(HintAnswers, AVideoClosedEarlyShowsNoAnswerAndTheNextRewardDoes) {
    MemorySaveStore store;
    test::HintScene scene(store);
    scene.Seconds(1.5);
    scene.Row(H::Quiz0Hint).TapAnswerButton();
    scene.dialogues.pendingYes();
    ShowingAdvert(scene.world)->Close();
    EXPECT_EQ(scene.dialogues.shown.back().rfind("alert|", 0), 0u);
    scene.Seconds(1.5);  // a fresh video loads after the close
    AdmobReward::instance()->ShowReawrd(nullptr);
    scene.Seconds(3.1);
    EXPECT_EQ(scene.dialogues.shown.back(), "answer|答え|" + scene.Row(H::Quiz0Hint).answer + "|");
}

TEST(HintAnswers, TheAnswerButtonShowsOnlyWhenAVideoWasReadyAsThePanelOpened) {
    MemorySaveStore store;
    test::HintScene scene(store);
    EndingManager::instance()->survivedFlag = true;  // opens row OtherHelp
    Button* answer = scene.Row(H::OtherHelp).ansButton;
    scene.panel->ShowHintPanel();
    EXPECT_FALSE(answer->gameObject().activeSelf());
    scene.Seconds(1.5);
    EXPECT_FALSE(answer->gameObject().activeSelf());  // loaded while open: decided at the next opening
    scene.panel->CloseHintPanel();
    scene.panel->ShowHintPanel();
    EXPECT_TRUE(answer->gameObject().activeSelf());
}

TEST(HintAnswers, HintsShowAtOnceWithoutAnInterstitialAndAfterOneWhenLoaded) {
    MemorySaveStore store;
    test::HintScene scene(store);
    HintContainer& row = scene.Row(H::Quiz0Hint);
    row.ShowHint1();
    EXPECT_EQ(scene.dialogues.shown.back(), "simple|ヒント1|" + row.hint1);
    EXPECT_EQ(ShowingAdvert(scene.world), nullptr);

    scene.Seconds(1.5);  // the scene's interstitial has loaded
    row.ShowHint2();
    EXPECT_EQ(scene.dialogues.shown.back(), "simple|ヒント2|" + row.hint2);
    EXPECT_NE(ShowingAdvert(scene.world), nullptr);
}

TEST(HintAnswers, ThroughTheGamesOwnPopUpsNoShowsNothingAndYesShowsTheAnswerAfterTheVideo) {
    MemorySaveStore store;
    test::HintScene scene(store, true);
    scene.Seconds(1.5);
    AlertDialogue& alert = *AlertDialogue::instance();
    AnswerDialogue& answer = *AnswerDialogue::instance();
    HintContainer& row = scene.Row(H::Quiz1Hint);

    row.TapAnswerButton();
    ASSERT_TRUE(alert.alertDialoguePanel->activeSelf());
    alert.PushNoButton();
    scene.Seconds(4);
    EXPECT_EQ(ShowingAdvert(scene.world), nullptr);
    EXPECT_FALSE(answer.answerDialoguePanel->activeSelf());

    row.TapAnswerButton();
    alert.PushYesButton();
    ASSERT_NE(ShowingAdvert(scene.world), nullptr);
    EXPECT_FALSE(answer.answerDialoguePanel->activeSelf());
    scene.Seconds(3.1);
    EXPECT_TRUE(answer.answerDialoguePanel->activeSelf());
    EXPECT_EQ(answer._titleText->text, "答え");
    EXPECT_EQ(answer._contents->text, row.answer);
}

TEST(HintAnswers, OtherHelpOpensInEveryPlayOnceSurvivedUntilTicked) {
    MemorySaveStore store;
    // What a first survival ending of an earlier play leaves behind.
    BoolList endings(10, false);
    endings[6] = true;
    store.Save(SaveKeys::EndingFlagList, endings);
    store.Save(SaveKeys::SurvivedFlag, true);
    {
        test::HintScene first(store);
        first.panel->ShowHintPanel();
        EXPECT_TRUE(first.Visible(H::OtherHelp));
        RequiredItemBox::instance()->SetItem(ItemName::OthersHelp);
        first.panel->CloseHintPanel();
        first.panel->ShowHintPanel();
        EXPECT_FALSE(first.Visible(H::OtherHelp));
    }
    {
        test::HintScene same(store);
        same.panel->ShowHintPanel();
        EXPECT_FALSE(same.Visible(H::OtherHelp));
        SaveDataManager::instance()->RemoveAllData();
    }
    test::HintScene next(store);
    next.panel->ShowHintPanel();
    EXPECT_TRUE(next.Visible(H::OtherHelp));
}

}  // namespace
}  // namespace yuki
