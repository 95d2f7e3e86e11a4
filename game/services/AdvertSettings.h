#pragma once

#include <filesystem>
#include <string>

namespace yuki {

class ContentNode;

// How long the placeholder network takes and how it behaves; seconds.
struct PlaceholderAdTuning {
    float loadSeconds = 1.5f;
    // Chance in 0..1 that a load fails.
    float failureRate = 0.1f;
    // How long an interstitial stays up before it can be closed.
    float interstitialCloseDelay = 3;
    // How long a rewarded video runs before the reward is earned.
    float rewardedSeconds = 5;
};

// The advert unit identifiers, read from the content, each replaceable by an environment variable
// (YUKI_BANNER_AD_UNIT, YUKI_INTERSTITIAL_AD_UNIT, YUKI_REWARDED_AD_UNIT).
struct AdvertSettings {
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    PlaceholderAdTuning placeholder;
};

// Throws ContentError on a missing field or a rate outside 0..1.
AdvertSettings ReadAdvertSettings(const ContentNode& root);
// adverts.json from `folder`, then the environment's overrides.
AdvertSettings LoadAdvertSettings(const std::filesystem::path& folder);
// adverts.json of this build's shipped content, read once.
const AdvertSettings& ShippedAdvertSettings();

}  // namespace yuki
