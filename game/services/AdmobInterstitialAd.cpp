#include "game/services/AdmobInterstitialAd.h"

#include "engine/core/GameObject.h"

namespace yuki {

void AdmobInterstitialAd::Awake() {
    if (instance() == this) DontDestroyOnLoad(gameObject());
}

void AdmobInterstitialAd::Start() {
    // A later copy made by a scene load would only load a second advert nobody shows.
    if (instance() == this) RequestInterstitial();
}

void AdmobInterstitialAd::RequestInterstitial() {
    adUnitId = interstitialAdUnitId;
    interstitial = Adverts().CreateInterstitialAd(adUnitId);
    interstitial->OnAdClosed = [this] { HandleOnAdClosed(); };
    interstitial->LoadAd(AdRequest{});
}

void AdmobInterstitialAd::ShowInterStitialAd() {
    if (interstitial && interstitial->IsLoaded()) interstitial->Show();
}

void AdmobInterstitialAd::HandleOnAdClosed() {
    interstitial.reset();
    RequestInterstitial();
}

}  // namespace yuki
