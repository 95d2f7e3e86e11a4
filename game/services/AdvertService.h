#pragma once

#include <functional>
#include <memory>
#include <string>

namespace yuki {

// What the game asks of a mobile advertising network. The game talks only to this interface; with
// none configured the game runs over NoAdverts, which shows nothing and lets every flow go on; an
// adapter for a real SDK replaces it with UseAdvertService, and the stand-in network of our own
// (PlaceholderAdverts, "広告（見本）") is there for trying the flow. Every event must be delivered on
// the game's thread, and an event handler may destroy the advert that raised it.

// A default request: no targeting, no extras.
struct AdRequest {};

struct AdSize {
    int width = 0;
    int height = 0;
};

enum class AdPosition { Bottom };

using AdEvent = std::function<void()>;

class BannerView {
  public:
    virtual ~BannerView() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual float GetHeightInPixels() const = 0;
    virtual float GetWidthInPixels() const = 0;
    AdEvent OnAdLoaded;
};

class InterstitialAd {
  public:
    virtual ~InterstitialAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    AdEvent OnAdClosed;
};

class RewardedAd {
  public:
    virtual ~RewardedAd() = default;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    AdEvent OnAdLoaded;
    // The network had no video to give; the advert will not load unless asked again.
    AdEvent OnAdFailedToLoad;
    AdEvent OnAdOpening;
    AdEvent OnAdClosed;
    AdEvent OnUserEarnedReward;
};

class AdvertService {
  public:
    virtual ~AdvertService() = default;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    // The anchored adaptive banner size for the current orientation at `width` pixels.
    virtual AdSize AnchoredAdaptiveBannerSize(int width) const = 0;
    virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual std::unique_ptr<InterstitialAd> CreateInterstitialAd(const std::string& adUnitId) = 0;
    virtual std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;
};

// The network in use; NoAdverts until another is set, and again after UseAdvertService(nullptr).
AdvertService& Adverts();
void UseAdvertService(std::unique_ptr<AdvertService> service);
// The stand-in network with the shipped content's tuning: its banner, interstitial and video are
// drawn by the game, load with delays and sometimes fail (--sample-adverts, ?sample-adverts).
void UseSampleAdverts();

// Runs an advert's event handler from a copy, so a handler that destroys the advert is safe.
inline void RaiseAdEvent(const AdEvent& event) {
    if (AdEvent handler = event) handler();
}

}  // namespace yuki
