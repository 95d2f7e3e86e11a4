#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "game/services/AdvertService.h"

namespace yuki {

// The full-screen advert between moments of play. The first controller lives on across scene
// loads and keeps one advert loading for the next occasion; later ones stand aside.
class AdmobInterstitialAd : public ComponentOf<AdmobInterstitialAd>,
                            public SingleInstance<AdmobInterstitialAd> {
  public:
    AdmobInterstitialAd() = default;
    AdmobInterstitialAd(const AdmobInterstitialAd& other)
        : ComponentOf(other), SingleInstance(other), interstitialAdUnitId(other.interstitialAdUnitId) {}

    std::string adUnitId;
    std::unique_ptr<InterstitialAd> interstitial;
    // Setting.
    std::string interstitialAdUnitId;

    void RequestInterstitial();
    // Shows the advert only when one is loaded: no retry, no waiting.
    void ShowInterStitialAd();
    void HandleOnAdClosed();

  protected:
    void Awake() override;
    void Start() override;
};

}  // namespace yuki
