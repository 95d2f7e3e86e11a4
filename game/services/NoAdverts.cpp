/*
 * Answers each request at once with inert objects that ignore the unit identifier: a banner and an
 * interstitial that never become ready, and a reward paid inside Show() itself.
 */
#include "game/services/NoAdverts.h"

namespace yuki {
namespace {

class NoBanner : public BannerView {
  public:
    void LoadAd(const AdRequest&) override {}
    float GetHeightInPixels() const override { return 0; }
    float GetWidthInPixels() const override { return 0; }
};

class NoInterstitial : public InterstitialAd {
  public:
    void LoadAd(const AdRequest&) override {}
    bool IsLoaded() const override { return false; }
    void Show() override {}
};

// Nothing opens or closes, so the sound goes on and the advert stays ready for the next answer.
class FreeReward : public RewardedAd {
  public:
    void LoadAd(const AdRequest&) override {}
    bool IsLoaded() const override { return true; }
    // Only the earned event is raised, before Show() returns; with no closed event, AdmobReward
    // keeps this same object and can show it again.
    void Show() override { RaiseAdEvent(OnUserEarnedReward); }
};

}  // namespace

void NoAdverts::Initialize(std::function<void()> onInitialized) {
    // Runs before Initialize() returns, so whatever the callback uses must already be set up.
    if (onInitialized) onInitialized();
}

AdSize NoAdverts::AnchoredAdaptiveBannerSize(int width) const { return {width, 0}; }

std::unique_ptr<BannerView> NoAdverts::CreateBannerView(const std::string&, AdSize, AdPosition) {
    return std::make_unique<NoBanner>();
}

std::unique_ptr<InterstitialAd> NoAdverts::CreateInterstitialAd(const std::string&) {
    return std::make_unique<NoInterstitial>();
}

std::unique_ptr<RewardedAd> NoAdverts::CreateRewardedAd(const std::string&) {
    return std::make_unique<FreeReward>();
}

}  // namespace yuki
