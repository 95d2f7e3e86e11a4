/*
 * Exercises the store review flow and the advert settings loader. For reviews, a scripted
 * ReviewService is installed through UseReviewService, the manager is asked for a review, and one
 * world step later the launches are counted. For adverts, settings are read from a temporary
 * folder, from JSON held in the test and from the shipped data, with ContentError expected for
 * faulty input. The service in use and the environment are shared by the whole process, so a test
 * that changes them undoes the change itself.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/content/ContentNode.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/services/AdvertSettings.h"
#include "game/services/ReviewService.h"
#include "game/services/StoreReviewManager.h"
#include "tests/support/Frames.h"

namespace yuki {
namespace {

using test::kFrame;

// A store whose request ends as told, recording whether the flow was launched.
struct ScriptedReviews : ReviewService {
    ReviewErrorCode answer;
    // Points at a counter owned by the test, because the service itself is given away as a
    // unique_ptr. The counter must outlive the service's use.
    int* launches;
    ScriptedReviews(ReviewErrorCode a, int* l) : answer(a), launches(l) {}
    std::shared_ptr<ReviewOperation> RequestReviewFlow() override {
        auto op = std::make_shared<ReviewOperation>();
        // The operation is already done when returned, so the single world step in the test is
        // enough to get from request to launch.
        op->isDone = true;
        op->error = answer;
        return op;
    }
    std::shared_ptr<ReviewOperation> LaunchReviewFlow(const ReviewInfo&) override {
        ++*launches;
        auto op = std::make_shared<ReviewOperation>();
        op->isDone = true;
        return op;
    }
};

TEST(StoreReview, TheManagerIsMadeOnFirstUseAndLaunchesOnlyAfterASuccessfulRequest) {
    // A successful request must lead to one launch, a failed one to none.
    for (auto [answer, expected] :
         {std::pair{ReviewErrorCode::NoError, 1}, {ReviewErrorCode::ServiceUnavailable, 0}}) {
        World world;
        Time::Reset();
        int launches = 0;
        UseReviewService(std::make_unique<ScriptedReviews>(answer, &launches));
        StoreReviewManager* manager = StoreReviewManager::Instance();
        ASSERT_NE(manager, nullptr);
        EXPECT_EQ(manager->gameObject().name(), "StoreReviewManager");
        // A second call must give back the same manager, not build another.
        EXPECT_EQ(StoreReviewManager::Instance(), manager);
        manager->RequestReview();
        world.Step(kFrame);
        EXPECT_EQ(launches, expected);
        // Takes the scripted service out of use before `launches`, which it points to, goes out of
        // scope.
        UseReviewService(nullptr);
    }
}

TEST(StoreReview, WithNoWorldToHoldItTheErrorLineIsWritten) {
    Log::Clear();
    // No World is constructed in this test, so the manager has nowhere to be created and the call
    // yields null.
    EXPECT_EQ(StoreReviewManager::Instance(), nullptr);
    ASSERT_FALSE(Log::Lines().empty());
    EXPECT_EQ(Log::Lines().back().text, "Not Found StoreReviewManager.");
    EXPECT_EQ(Log::Lines().back().level, Log::Level::Error);
}

TEST(AdvertSettings, UnitsComeFromTheFileAndTheEnvironmentOverridesEach) {
    auto folder = std::filesystem::temp_directory_path() / "yuki_advert_settings";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "adverts.json") << R"({"bannerAdUnitId": "b", "interstitialAdUnitId": "i",
        "rewardedAdUnitId": "r", "placeholder": {"loadSeconds": 2}})";
    // The variable is set just around the load and removed before the checks, so later tests in
    // the process don't inherit it. The final 1 replaces a value that is already set.
    setenv("YUKI_REWARDED_AD_UNIT", "from-env", 1);
    AdvertSettings s = LoadAdvertSettings(folder);
    unsetenv("YUKI_REWARDED_AD_UNIT");
    EXPECT_EQ(s.bannerAdUnitId, "b");
    EXPECT_EQ(s.interstitialAdUnitId, "i");
    EXPECT_EQ(s.rewardedAdUnitId, "from-env");
    EXPECT_EQ(s.placeholder.loadSeconds, 2);
}

TEST(AdvertSettings, FaultsAreNamed) {
    // Each text has one fault and is otherwise complete: the rewarded unit is absent, the failure
    // rate of 1.5 is too high, or the load time is negative.
    for (const char* text : {R"({"bannerAdUnitId": "b", "interstitialAdUnitId": "i"})",
                             R"({"bannerAdUnitId": "b", "interstitialAdUnitId": "i", "rewardedAdUnitId": "r",
                                 "placeholder": {"failureRate": 1.5}})",
                             R"({"bannerAdUnitId": "b", "interstitialAdUnitId": "i", "rewardedAdUnitId": "r",
                                 "placeholder": {"loadSeconds": -1}})"})
        EXPECT_THROW(ReadAdvertSettings(ContentNode::Parse(text, "adverts.json")), ContentError) << text;
}

TEST(AdvertSettings, TheShippedFileNamesEveryUnit) {
    const AdvertSettings& s = ShippedAdvertSettings();
    EXPECT_FALSE(s.bannerAdUnitId.empty());
    EXPECT_FALSE(s.interstitialAdUnitId.empty());
    EXPECT_FALSE(s.rewardedAdUnitId.empty());
}

}  // namespace
}  // namespace yuki
