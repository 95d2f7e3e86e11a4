/*
 * Follows a hint row from the tap on its button to the answer or hint on screen, with adverts in
 * between. A HintScene builds the scene over a memory store, with quick placeholder adverts unless
 * a test brings its own service, and Seconds moves game time on so that videos load and play. An
 * answer request passes through the notice, then waits for a reward; hints are shown without
 * waiting. Most tests read the dialogue calls recorded in dialogues.shown, while two use the
 * game's real pop-ups.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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
#include "game/services/NoAdverts.h"
#include "game/services/PlaceholderAdView.h"
#include "game/ui/AlertDialogue.h"
#include "game/ui/AnswerDialogue.h"
#include "tests/game/hints/HintSceneFixture.h"

namespace yuki {
namespace {

using H = HintName;

// Searches the root objects only and returns the first view in the Showing state. A view that
// exists but is not on screen is passed over, so nullptr means that nothing is showing, not that
// nothing is loaded.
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
    // The quiz 4 answer has text around the generated part, so it is searched for the code
    // sentence instead of being compared whole.
    const std::string& quiz4 = scene.Row(H::Quiz4Hint).answer;
    EXPECT_NE(quiz4.find("答えは「" + Quiz4::instance()->GetQuiz4AnswerString() + "」になります。"),
              std::string::npos);
    // rfind with start position 0 can only match at the beginning, so this tests the opening
    // words.
    EXPECT_EQ(quiz4.rfind("「数字=□」に着目して", 0), 0u);
    // The other rows keep their authored answers.
    EXPECT_EQ(scene.Row(H::Quiz0Hint).answer, test::ShippedContent().hints.hintsList[0].answer);
}

TEST(HintAnswers, RowsAreBuiltOnceInHintOrder) {
    MemorySaveStore store;
    test::HintScene scene(store);
    // The rows already exist once the scene is up. This extra call must not add a second set, so
    // the count stays at 22.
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
    // The wait gives a wrongly started video time to appear and pay out before the checks.
    scene.Seconds(5);
    EXPECT_EQ(ShowingAdvert(scene.world), nullptr);
    EXPECT_EQ(scene.dialogues.shown.size(), 1u);
    EXPECT_EQ(AdmobReward::instance()->storedRewardCount(), 0u);
}

TEST(HintAnswers, AnswersAskedBeforeAndAfterTheVideoLoadedBothShowInOrder) {
    MemorySaveStore store;
    test::HintScene scene(store);
    // No time has passed yet, so the first request below is made with no video ready; 1.5 seconds
    // later one is.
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
    // The reward is earned by watching for about three seconds. Closing sooner pays nothing, as
    // the next test shows.
    scene.Seconds(3.1);
    video->Close();
    // The two notices were recorded first, so only the last two entries are answers. One reward
    // pays out both waiting requests, the older one first.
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
    // Closed without any game time passing, so no reward is earned. The player gets a message, and
    // the request stays stored.
    ShowingAdvert(scene.world)->Close();
    EXPECT_EQ(scene.dialogues.shown.back().rfind("alert|", 0), 0u);
    scene.Seconds(1.5);  // a fresh video loads after the close
    // No callback is passed, so this reward brings no request of its own; the answer that appears
    // is the one still waiting from the closed video.
    AdmobReward::instance()->ShowReawrd(nullptr);
    scene.Seconds(3.1);
    EXPECT_EQ(scene.dialogues.shown.back(), "answer|答え|" + scene.Row(H::Quiz0Hint).answer + "|");
}

TEST(HintAnswers, TheAnswerButtonShowsOnceAVideoIsReadyAndGoesWhileNoneIs) {
    MemorySaveStore store;
    test::HintScene scene(store);
    EndingManager::instance()->survivedFlag = true;  // opens row OtherHelp
    Button* answer = scene.Row(H::OtherHelp).ansButton;
    scene.panel->ShowHintPanel();
    EXPECT_FALSE(answer->gameObject().activeSelf());
    scene.Seconds(1.5);
    EXPECT_TRUE(answer->gameObject().activeSelf()) << "loaded while the list is open";
    // Watched: the next video is loading and the button waits for it.
    AdmobReward::instance()->ShowReawrd([] {});
    // The close handler is called directly, which starts the next load without playing the video
    // through.
    AdmobReward::instance()->HandleRewardedAdClosed();
    scene.Seconds(0.1);
    EXPECT_FALSE(answer->gameObject().activeSelf());
    scene.Seconds(1.5);
    EXPECT_TRUE(answer->gameObject().activeSelf());
}

// Rewarded videos whose first loads find no fill; everything else as the quick placeholder network.
class VideosFailingAtFirst : public AdvertService {
  public:
    // The number of rewarded videos that fail before the working network takes over.
    explicit VideosFailingAtFirst(int failures) : _failures(failures) {}
    void Initialize(std::function<void()> done) override { _working.Initialize(std::move(done)); }
    AdSize AnchoredAdaptiveBannerSize(int width) const override {
        return _working.AnchoredAdaptiveBannerSize(width);
    }
    std::unique_ptr<BannerView> CreateBannerView(const std::string& id, AdSize size, AdPosition at) override {
        return _working.CreateBannerView(id, size, at);
    }
    std::unique_ptr<InterstitialAd> CreateInterstitialAd(const std::string& id) override {
        return _working.CreateInterstitialAd(id);
    }
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& id) override {
        // The time is noted before the network is chosen, so failed and successful requests are
        // both recorded.
        requests.push_back(Time::time());
        // The count is tested before it is lowered: with 4, the calls see 4, 3, 2 and 1 and fail,
        // and the fifth sees 0 and gets a working video. Later calls see negative numbers and go
        // on working.
        return (_failures-- > 0 ? _failing : _working).CreateRewardedAd(id);
    }
    // When each rewarded video was asked for, in seconds of game time.
    inline static std::vector<double> requests;

  private:
    static PlaceholderAdTuning Failing() {
        PlaceholderAdTuning t = test::QuickAdverts();
        t.failureRate = 1;
        return t;
    }
    int _failures;
    PlaceholderAdverts _failing{Failing()};
    PlaceholderAdverts _working{test::QuickAdverts()};
};

TEST(HintAnswers, AVideoThatFailedToLoadIsAskedForAgainLaterAndLaterAndAtOnceWhenTheListOpens) {
    MemorySaveStore store;
    // The list of requests is static because the service itself is moved into the scene, out of
    // the test's reach. It therefore outlives a scene and must be emptied first.
    VideosFailingAtFirst::requests.clear();
    test::HintScene scene(store, false, std::make_unique<VideosFailingAtFirst>(4));
    EndingManager::instance()->survivedFlag = true;
    Button* answer = scene.Row(H::OtherHelp).ansButton;
    // Each load takes a second; the waits after the failures grow: 2, 4, 8 s.
    scene.Seconds(17.5);
    // Held by reference, so the later size checks see requests made after this point.
    const std::vector<double>& asked = VideosFailingAtFirst::requests;
    ASSERT_EQ(asked.size(), 4u);
    // One second of loading plus the wait gives gaps of 3, 5 and 9 seconds, which puts the
    // requests at about 0, 3, 8 and 17 seconds. Stopping at 17.5 catches the fourth before it has
    // failed.
    for (std::size_t i = 1; i < asked.size(); ++i)
        EXPECT_NEAR(asked[i] - asked[i - 1], 1.0 + 2.0 * static_cast<double>(1 << (i - 1)), 0.1) << i;
    // The fourth failed too; opening the list asks at once, not 16 s on, and the answer can be had.
    scene.Seconds(1);
    // At about 18.5 seconds the fourth load has failed and no new one is due, so the fifth request
    // can only come from opening the list.
    ASSERT_FALSE(AdmobReward::instance()->IsLoaded());
    scene.panel->ShowHintPanel();
    EXPECT_EQ(asked.size(), 5u);
    EXPECT_FALSE(answer->gameObject().activeSelf());
    scene.Seconds(1.2);
    EXPECT_TRUE(answer->gameObject().activeSelf());
    // A video ready is not asked for again.
    scene.panel->CloseHintPanel();
    scene.panel->ShowHintPanel();
    EXPECT_EQ(asked.size(), 5u);
}

TEST(HintAnswers, HintsShowAtOnceWithoutAnInterstitialAndAfterOneWhenLoaded) {
    MemorySaveStore store;
    test::HintScene scene(store);
    HintContainer& row = scene.Row(H::Quiz0Hint);
    // No time has passed since the scene began, so no interstitial is ready and the hint must not
    // wait for one.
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
    // The second argument brings in the real pop-ups, which is why the dialogues are driven
    // through their own instances and buttons here.
    test::HintScene scene(store, true);
    scene.Seconds(1.5);
    AlertDialogue& alert = *AlertDialogue::instance();
    AnswerDialogue& answer = *AnswerDialogue::instance();
    HintContainer& row = scene.Row(H::Quiz1Hint);

    row.TapAnswerButton();
    ASSERT_TRUE(alert.alertDialoguePanel->activeSelf());
    alert.PushNoButton();
    // Longer than a whole video takes, so an advert started in spite of the No would have shown
    // its answer by now.
    scene.Seconds(4);
    EXPECT_EQ(ShowingAdvert(scene.world), nullptr);
    EXPECT_FALSE(answer.answerDialoguePanel->activeSelf());

    row.TapAnswerButton();
    alert.PushYesButton();
    ASSERT_NE(ShowingAdvert(scene.world), nullptr);
    // The video is up but not yet paid for, so the answer must still be hidden. It opens once the
    // reward comes, without the video being closed.
    EXPECT_FALSE(answer.answerDialoguePanel->activeSelf());
    scene.Seconds(3.1);
    EXPECT_TRUE(answer.answerDialoguePanel->activeSelf());
    EXPECT_EQ(answer._titleText->text, "答え");
    EXPECT_EQ(answer._contents->text, row.answer);
}

// With no advert network configured a player sees no advert at all: the answer button is there from
// the start, "はい" shows the answer at once, and the hints come with no interstitial before them.
TEST(HintAnswers, WithNoAdvertNetworkYesShowsTheAnswerAtOnceAndNoAdvertEverStands) {
    MemorySaveStore store;
    test::HintScene scene(store, true, std::make_unique<NoAdverts>());
    AlertDialogue& alert = *AlertDialogue::instance();
    AnswerDialogue& answer = *AnswerDialogue::instance();
    EndingManager::instance()->survivedFlag = true;  // opens row OtherHelp
    HintContainer& row = scene.Row(H::OtherHelp);
    scene.panel->ShowHintPanel();
    // One frame lets the panel bring the button up to date; no loading time is granted.
    scene.world.Step(test::kFrame);
    EXPECT_TRUE(row.ansButton->gameObject().activeSelf());

    row.TapAnswerButton();
    alert.PushYesButton();
    scene.world.Step(test::kFrame);
    EXPECT_TRUE(answer.answerDialoguePanel->activeSelf());
    EXPECT_EQ(answer._contents->text, row.answer);
    // The answer was delivered, so no request may be left to fire on a later reward.
    EXPECT_EQ(AdmobReward::instance()->storedRewardCount(), 0u);

    // With the placeholder network an interstitial would be ready after this long, so the wait
    // makes its absence meaningful.
    scene.Seconds(3);
    row.ShowHint1();
    // Looks for a view in any state, which is stricter than ShowingAdvert: even a loaded but
    // hidden advert would fail.
    for (const auto& root : scene.world.roots())
        EXPECT_EQ(root->GetComponent<PlaceholderAdView>(), nullptr) << root->name();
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
        // A second scene over the same store shows that the tick was saved. The blocks end each
        // scene before the next begins, as the owners are reached through single instances.
        test::HintScene same(store);
        same.panel->ShowHintPanel();
        EXPECT_FALSE(same.Visible(H::OtherHelp));
        // Wiping the play must clear the tick but keep the mark of having survived, since the next
        // scene is expected to open the row again.
        SaveDataManager::instance()->RemoveAllData();
    }
    test::HintScene next(store);
    next.panel->ShowHintPanel();
    EXPECT_TRUE(next.Visible(H::OtherHelp));
}

// The snow cave's answer names the shapes as the puzzle's pictures wear them, so the player can match
// them sign for sign; no other shape sign (an outlined △ beside a filled ▲) may stand in it.
TEST(HintAnswers, TheSnowCaveAnswerUsesThePuzzlesOwnSigns) {
    const GameContent& content = test::ShippedContent();
    const std::string& answer = content.hints.hintsList[static_cast<std::size_t>(H::Quiz3Hint)].answer;
    std::vector<std::string> marks;
    for (const QuizPicture& picture : content.quizzes.quiz3Pictures) marks.push_back(picture.mark);
    for (Quiz3ImageType shape : content.quizzes.quiz3Answers) {
        // The shape's enum value is used as an index, so the pictures must be listed in the order
        // of the enum.
        const std::string& mark = content.quizzes.quiz3Pictures[static_cast<std::size_t>(shape)].mark;
        EXPECT_NE(answer.find(mark), std::string::npos) << "the answer never names " << mark;
    }
    // The reverse check: a sign found in the answer must belong to some picture. Signs that the
    // answer does not use are skipped, whether or not a picture has them.
    for (const char* sign : {"△", "▲", "○", "●", "□", "■", "☆", "★", "◇", "◆", "▽", "▼"}) {
        if (answer.find(sign) == std::string::npos) continue;
        EXPECT_NE(std::find(marks.begin(), marks.end(), sign), marks.end())
            << sign << " stands in the answer but on no picture of the puzzle";
    }
}

}  // namespace
}  // namespace yuki
