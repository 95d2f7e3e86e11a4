#pragma once

#include "game/services/AdvertService.h"

namespace yuki {

// The network of a build with no advertising configured: nothing is ever drawn. The banner never
// loads, so its strip is the field's; no interstitial is ever loaded, so each is skipped; and the
// rewarded advert is always ready and earns its reward the moment it is shown, so the answer a
// player asked for comes at once.
class NoAdverts : public AdvertService {
  public:
    void Initialize(std::function<void()> onInitialized) override;
    AdSize AnchoredAdaptiveBannerSize(int width) const override;
    std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                 AdPosition position) override;
    std::unique_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) override;
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;
};

}  // namespace yuki
