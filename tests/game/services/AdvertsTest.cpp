/*
 * Runs the banner, interstitial and reward adverts against a placeholder network whose timings are
 * short and fixed. The fixture installs that service before each test and removes it afterwards;
 * the tests build the game's advert objects, step the world by seconds, and look up the
 * placeholder views among its root objects to read their state or close them. Waits are chosen
 * just before or just after a tuned time, so changing the tuning means changing the waits too. The
 * last test takes the service away and checks how the game behaves with no network.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/scene/AudioSource.h"
#include "engine/ui/Button.h"
#include "game/services/AdmobBanner.h"
#include "game/services/AdmobInterstitialAd.h"
#include "game/services/AdmobReward.h"
#include "game/services/NoAdverts.h"
#include "game/services/PlaceholderAdView.h"
#include "game/services/PlaceholderAdverts.h"
#include "game/services/ServicesBuilder.h"
#include "game/world/SoundManager.h"
#include "tests/support/Frames.h"

namespace yuki {
namespace {

using test::FramesIn;
using test::kFrame;
using test::StepFrames;

using State = PlaceholderAdView::State;

// A load takes one second, which is why the tests wait 1.1 before they expect an advert. An
// interstitial can be closed after two seconds, and a video rewards after three. The failure rate
// is 0 for no failed loads and 1 for nothing but failed loads.
PlaceholderAdTuning Tuning(float failureRate = 0) {
    PlaceholderAdTuning t;
    t.loadSeconds = 1;
    t.failureRate = failureRate;
    t.interstitialCloseDelay = 2;
    t.rewardedSeconds = 3;
    return t;
}

const AdvertSettings kIds{"banner-unit", "interstitial-unit", "rewarded-unit", Tuning()};

struct Adverts : ::testing::Test {
    World world;
    void SetUp() override {
        Time::Reset();
        Log::Clear();
        UseAdvertService(std::make_unique<PlaceholderAdverts>(Tuning()));
    }
    // The advert service is shared beyond the fixture, so it is put back to the default here and
    // the next test does not inherit this one's tuning.
    void TearDown() override { UseAdvertService(nullptr); }
    void Seconds(double s) { StepFrames(world, FramesIn(s)); }
    std::vector<PlaceholderAdView*> Views(PlaceholderAdView::Kind kind) const {
        std::vector<PlaceholderAdView*> found;
        // Only root objects are searched. A view already marked for destruction is skipped, so a
        // closed advert is not counted beside its replacement.
        for (const auto& root : world.roots())
            if (auto* v = root->GetComponent<PlaceholderAdView>();
                v && v->kind == kind && !root->destroyPending())
                found.push_back(v);
        return found;
    }
    PlaceholderAdView& OnlyView(PlaceholderAdView::Kind kind) const {
        auto views = Views(kind);
        // A failed EXPECT does not leave the function, so at(0) follows it: with no view it throws
        // and ends the test, where plain indexing would be undefined.
        EXPECT_EQ(views.size(), 1u);
        return *views.at(0);
    }
};

TEST_F(Adverts, TheRewardComesOnlyWhenTheVideoRanToItsEnd) {
    AdmobReward& reward = BuildAdmobReward(kIds);
    Seconds(1.1);
    ASSERT_TRUE(reward.IsLoaded());
    std::vector<int> ran;
    reward.ShowReawrd([&] { ran.push_back(1); });
    PlaceholderAdView& first = OnlyView(PlaceholderAdView::Kind::Rewarded);
    ASSERT_EQ(first.state(), State::Showing);
    // 2.8 seconds is short of the three needed, so closing now must not run the callback. The
    // request stays stored, and the next video watched to its end answers both, oldest first.
    Seconds(2.8);
    first.Close();
    EXPECT_TRUE(ran.empty());
    EXPECT_EQ(reward.storedRewardCount(), 1u);

    Seconds(1.1);  // the video closed early is replaced by a fresh one
    reward.ShowReawrd([&] { ran.push_back(2); });
    Seconds(3.1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
    EXPECT_EQ(reward.storedRewardCount(), 0u);
    OnlyView(PlaceholderAdView::Kind::Rewarded).Close();
    EXPECT_EQ(ran.size(), 2u);  // closing after the reward gives nothing more
}

TEST_F(Adverts, TheFieldSoundPausesWhileAVideoPlaysAndResumesHoweverItCloses) {
    // One second closes the video before its reward at three, and 3.1 closes it after. Both ways
    // out must resume the sound.
    for (double watched : {1.0, 3.1}) {
        World scene;
        Time::Reset();
        SoundManager& sound = BuildSoundManager();
        AdmobReward& reward = BuildAdmobReward(kIds);
        // Forty frames are more than a second at thirty a second, so the video is loaded before it
        // is asked for.
        StepFrames(scene, 40);
        ASSERT_NE(sound.fieldAudioSource, nullptr);
        ASSERT_FALSE(sound.fieldAudioSource->isPaused());
        reward.ShowReawrd([] {});
        EXPECT_TRUE(sound.fieldAudioSource->isPaused());
        StepFrames(scene, static_cast<int>(watched * 30));
        for (const auto& root : scene.roots())
            if (auto* view = root->GetComponent<PlaceholderAdView>()) view->Close();
        EXPECT_FALSE(sound.fieldAudioSource->isPaused()) << "watched " << watched << " s";
    }
}

TEST_F(Adverts, AVideoThatFailedToLoadPlaysNothingAndKeepsTheRequest) {
    // The failing service replaces the fixture's before the reward object is built, so the first
    // load already goes through it.
    UseAdvertService(std::make_unique<PlaceholderAdverts>(Tuning(1)));
    AdmobReward& reward = BuildAdmobReward(kIds);
    Seconds(2);
    EXPECT_FALSE(reward.IsLoaded());
    EXPECT_EQ(OnlyView(PlaceholderAdView::Kind::Rewarded).state(), State::Failed);
    reward.ShowReawrd([] {});
    // Nothing was shown, yet the callback is kept for a later video.
    EXPECT_EQ(reward.storedRewardCount(), 1u);
}

TEST_F(Adverts, AnUnconfiguredUnitNeverFills) {
    AdmobReward& reward = BuildAdmobReward(AdvertSettings{"", "", "", Tuning()});
    // The failure rate is zero and two seconds outlast the load, so neither chance nor a short
    // wait explains the missing advert.
    Seconds(2);
    EXPECT_FALSE(reward.IsLoaded());
}

TEST_F(Adverts, TheInterstitialClosesOnlyAfterItsDelayAndThenLoadsAFreshOne) {
    AdmobInterstitialAd& ad = BuildAdmobInterstitialAd(kIds);
    ad.ShowInterStitialAd();  // nothing loaded yet: nothing shows
    world.Step(kFrame);
    EXPECT_EQ(OnlyView(PlaceholderAdView::Kind::Interstitial).state(), State::Loading);
    Seconds(1.1);
    ad.ShowInterStitialAd();
    PlaceholderAdView& shown = OnlyView(PlaceholderAdView::Kind::Interstitial);
    ASSERT_EQ(shown.state(), State::Showing);
    // At 1.9 seconds the delay of two has not passed: the button is hidden and even a direct Close
    // is ignored. The 0.2 added below makes 2.1, and the button appears.
    Seconds(1.9);
    EXPECT_FALSE(shown.closeButton->gameObject().activeSelf());
    shown.Close();
    EXPECT_EQ(shown.state(), State::Showing);
    Seconds(0.2);
    EXPECT_TRUE(shown.closeButton->gameObject().activeSelf());
    shown.closeButton->Click();
    // The old view's state is read before the world steps; after that only its address is
    // compared, as the object may be gone.
    EXPECT_EQ(shown.state(), State::Closed);
    world.Step(kFrame);
    PlaceholderAdView& next = OnlyView(PlaceholderAdView::Kind::Interstitial);
    EXPECT_NE(&next, &shown);
    EXPECT_EQ(next.state(), State::Loading);
    Seconds(1.1);
    EXPECT_TRUE(ad.interstitial->IsLoaded());
}

TEST_F(Adverts, TheFirstInterstitialLivesOnAcrossSceneLoadsAndALaterOneLoadsNothing) {
    world.RegisterScene("TitleScene", [] { BuildAdmobInterstitialAd(kIds); });
    world.LoadSceneNow("TitleScene");
    AdmobInterstitialAd* first = AdmobInterstitialAd::instance();
    Seconds(1.1);
    world.LoadSceneNow("TitleScene");
    // This second wait is long enough for another advert to load, so a duplicate request would
    // show up in the count of views.
    Seconds(1.1);
    EXPECT_EQ(AdmobInterstitialAd::instance(), first);
    EXPECT_EQ(Views(PlaceholderAdView::Kind::Interstitial).size(), 1u);
    EXPECT_TRUE(first->interstitial->IsLoaded());
}

TEST_F(Adverts, EachSceneStartReplacesTheBannerAndGoesWithItsScene) {
    world.RegisterScene("GameScene", [] { BuildAdmobBanner(kIds); });
    world.RegisterScene("Empty", [] {});
    world.LoadSceneNow("GameScene");
    Seconds(1.1);
    // SetUp cleared the log, so these lines come from this test's banner.
    auto lines = Log::Lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const auto& l) { return l.text == "HandleAdLoaded event received"; }));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const auto& l) { return l.text.rfind("Ad Height: ", 0) == 0; }));
    EXPECT_TRUE(OnlyView(PlaceholderAdView::Kind::Banner).screen->activeSelf());

    world.LoadSceneNow("GameScene");
    world.Step(kFrame);
    EXPECT_EQ(Views(PlaceholderAdView::Kind::Banner).size(), 1u);
    world.LoadSceneNow("Empty");
    world.Step(kFrame);
    EXPECT_TRUE(Views(PlaceholderAdView::Kind::Banner).empty());
}

// The default of every build: no network, so the banner's strip stays the field's, no interstitial is
// ever there to show, and a video is always ready and rewards the moment it is asked for.
TEST_F(Adverts, WithNoNetworkConfiguredNothingIsDrawnAndTheRewardComesAtOnce) {
    UseAdvertService(nullptr);
    world.RegisterScene("GameScene", [] {
        BuildAdmobBanner(kIds);
        BuildAdmobInterstitialAd(kIds);
        BuildAdmobReward(kIds);
    });
    world.LoadSceneNow("GameScene");
    SoundManager& sound = BuildSoundManager();
    // Three seconds would be ample for a placeholder to load, so finding no view means none was
    // made.
    Seconds(3);
    ASSERT_NE(sound.fieldAudioSource, nullptr);
    for (const auto& root : world.roots()) EXPECT_EQ(root->GetComponent<PlaceholderAdView>(), nullptr);
    AdmobInterstitialAd& interstitial = *AdmobInterstitialAd::instance();
    EXPECT_FALSE(interstitial.interstitial->IsLoaded());
    interstitial.ShowInterStitialAd();

    AdmobReward& reward = *AdmobReward::instance();
    ASSERT_TRUE(reward.IsLoaded());
    int answers = 0;
    reward.ShowReawrd([&answers] { ++answers; });
    // No frame is stepped between the request and this check, so the callback has to run inside
    // the call itself.
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(sound.fieldAudioSource->isPaused()) << "nothing stood in front of the game";
    reward.ShowReawrd([&answers] { ++answers; });
    EXPECT_EQ(answers, 2) << "ready again for the next answer";
}

}  // namespace
}  // namespace yuki
