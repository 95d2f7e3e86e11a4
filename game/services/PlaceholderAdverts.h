#pragma once

#include "game/services/AdvertService.h"
#include "game/services/AdvertSettings.h"

namespace yuki {

// The advertising network of this build: no real network is reachable, so each advert is a
// stand-in drawn by the game itself (PlaceholderAdView) on a canvas above everything else. Each
// advert's view is an object of its own, kept across scene loads and removed with its advert.
class PlaceholderAdverts : public AdvertService {
  public:
    explicit PlaceholderAdverts(PlaceholderAdTuning tuning = {}) : _tuning(tuning) {}

    void Initialize(std::function<void()> onInitialized) override;
    AdSize AnchoredAdaptiveBannerSize(int width) const override;
    std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    std::unique_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) override;
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

  private:
    PlaceholderAdTuning _tuning;
};

}  // namespace yuki
