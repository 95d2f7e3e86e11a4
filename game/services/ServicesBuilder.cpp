/*
 * Makes each advert controller as the component of a new object, then copies its unit identifier
 * from the settings. The identifier is assigned after AddComponent has returned, so code that the
 * component runs while being added cannot see it yet; the returned reference is already filled in.
 */
#include "game/services/ServicesBuilder.h"

#include "engine/core/GameObject.h"
#include "game/services/AdmobBanner.h"
#include "game/services/AdmobInterstitialAd.h"
#include "game/services/AdmobReward.h"

namespace yuki {

AdmobBanner& BuildAdmobBanner(const AdvertSettings& settings, GameObject* parent) {
    auto& banner = GameObject::Create("AdmobBanner", parent).AddComponent<AdmobBanner>();
    banner.bannerAdUnitId = settings.bannerAdUnitId;
    return banner;
}

AdmobInterstitialAd& BuildAdmobInterstitialAd(const AdvertSettings& settings) {
    auto& ad = GameObject::Create("AdmobInterstitialAd").AddComponent<AdmobInterstitialAd>();
    ad.interstitialAdUnitId = settings.interstitialAdUnitId;
    return ad;
}

AdmobReward& BuildAdmobReward(const AdvertSettings& settings, GameObject* parent) {
    auto& reward = GameObject::Create("AdmobReward", parent).AddComponent<AdmobReward>();
    reward.rewardedAdUnitId = settings.rewardedAdUnitId;
    return reward;
}

}  // namespace yuki
