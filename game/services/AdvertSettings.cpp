/*
 * Builds the advert settings in two layers: adverts.json gives the unit ids and the optional
 * placeholder tuning, then environment variables may replace the ids. The tuning has no such
 * override. The shipped settings are loaded on first use and shared from then on.
 */
#include "game/services/AdvertSettings.h"

#include <cstdlib>

#include "engine/content/AssetFolder.h"
#include "engine/content/ContentNode.h"

namespace yuki {
namespace {

void Override(std::string& id, const char* variable) {
    // An unset or empty variable leaves the id from the content in place.
    if (const char* value = std::getenv(variable); value && *value) id = value;
}

float ReadSeconds(const ContentNode& n, std::string_view key, float fallback) {
    float seconds = n.Float(key, fallback);
    // The fallbacks passed in are positive, so a negative value comes from the content and the
    // failure can be raised on its own node.
    if (seconds < 0) n[key].Fail("must not be negative");
    return seconds;
}

PlaceholderAdTuning ReadTuning(const ContentNode& n) {
    PlaceholderAdTuning t;
    // The struct's initial values serve as fallbacks, here 1.5 seconds.
    t.loadSeconds = ReadSeconds(n, "loadSeconds", t.loadSeconds);
    t.failureRate = n.Float("failureRate", t.failureRate);
    // Both ends are accepted, so 0 and 1 are valid rates.
    if (t.failureRate < 0 || t.failureRate > 1) n["failureRate"].Fail("must lie in 0..1");
    t.interstitialCloseDelay = ReadSeconds(n, "interstitialCloseDelay", t.interstitialCloseDelay);
    t.rewardedSeconds = ReadSeconds(n, "rewardedSeconds", t.rewardedSeconds);
    return t;
}

}  // namespace

AdvertSettings ReadAdvertSettings(const ContentNode& root) {
    AdvertSettings s;
    s.bannerAdUnitId = root["bannerAdUnitId"].String();
    s.interstitialAdUnitId = root["interstitialAdUnitId"].String();
    s.rewardedAdUnitId = root["rewardedAdUnitId"].String();
    if (auto tuning = root.Find("placeholder")) s.placeholder = ReadTuning(*tuning);
    return s;
}

AdvertSettings LoadAdvertSettings(const std::filesystem::path& folder) {
    AdvertSettings s = ReadAdvertSettings(ContentNode::LoadFile((folder / "adverts.json").string()));
    Override(s.bannerAdUnitId, "YUKI_BANNER_AD_UNIT");
    Override(s.interstitialAdUnitId, "YUKI_INTERSTITIAL_AD_UNIT");
    Override(s.rewardedAdUnitId, "YUKI_REWARDED_AD_UNIT");
    return s;
}

const AdvertSettings& ShippedAdvertSettings() {
    // Later changes to the file or the environment are not seen. If loading throws, the next call
    // tries again.
    static const AdvertSettings settings = LoadAdvertSettings(AssetFolder::Current().content());
    return settings;
}

}  // namespace yuki
