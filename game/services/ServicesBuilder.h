#pragma once

#include "game/services/AdvertSettings.h"

namespace yuki {

class AdmobBanner;
class AdmobInterstitialAd;
class AdmobReward;
class GameObject;

// The advert controllers on objects of their own under `parent` (or at the scene roots), their unit
// identifiers taken from `settings`. The interstitial's object must be a scene root, since the first
// one is kept across scene loads.
AdmobBanner& BuildAdmobBanner(const AdvertSettings& settings, GameObject* parent = nullptr);
AdmobInterstitialAd& BuildAdmobInterstitialAd(const AdvertSettings& settings);
AdmobReward& BuildAdmobReward(const AdvertSettings& settings, GameObject* parent = nullptr);

}  // namespace yuki
