#include "game/services/AdmobReward.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/world/SoundManager.h"

namespace yuki {

namespace {
// Seconds before the first retry after a failed load; each further failure doubles it, up to the last.
constexpr float kFirstRetryDelay = 2;
constexpr float kLongestRetryDelay = 64;
}  // namespace

void AdmobReward::Start() { RequestReward(); }

bool AdmobReward::IsLoaded() const { return rewardedAd && rewardedAd->IsLoaded(); }

void AdmobReward::RequestReward() {
    _failed = false;
    adUnitId = rewardedAdUnitId;
    rewardedAd = Adverts().CreateRewardedAd(adUnitId);
    rewardedAd->OnAdLoaded = [this] { HandleRewardedAdLoaded(); };
    rewardedAd->OnAdFailedToLoad = [this] { HandleRewardedAdFailedToLoad(); };
    rewardedAd->OnAdOpening = [this] { HandleRewardedAdOpening(); };
    rewardedAd->OnAdClosed = [this] { HandleRewardedAdClosed(); };
    rewardedAd->OnUserEarnedReward = [this] { HandleUserEarnedReward(); };
    rewardedAd->LoadAd(AdRequest{});
}

void AdmobReward::ShowReawrd(RewardMethod _reveived) {
    _cacheMethod.push_back(std::move(_reveived));
    if (IsLoaded()) rewardedAd->Show();
}

void AdmobReward::HandleRewardedAdLoaded() { _retryDelay = 0; }

void AdmobReward::HandleRewardedAdFailedToLoad() {
    _failed = true;
    _retryDelay = _retryDelay == 0 ? kFirstRetryDelay : std::min(_retryDelay * 2, kLongestRetryDelay);
    Log::Info("rewarded advert: asking again in " + std::to_string(static_cast<int>(_retryDelay)) + " s");
    StartRoutine(_RetryAfter(_retryDelay));
}

void AdmobReward::RetryIfFailed() {
    if (!_failed) return;
    StopAllRoutines();
    RequestReward();
}

// The advert that failed raised the event: it is replaced only from the routine, outside its handler.
Routine AdmobReward::_RetryAfter(float seconds) {
    co_await WaitSeconds(seconds);
    RequestReward();
}

void AdmobReward::HandleRewardedAdOpening() {
    if (auto* sound = SoundManager::instance()) sound->PauseAllSounds();
}

void AdmobReward::HandleRewardedAdClosed() {
    RequestReward();
    if (auto* sound = SoundManager::instance()) sound->UnpauseAllSounds();
}

void AdmobReward::HandleUserEarnedReward() {
    // Taken out first: a callback that asks for another answer keeps its request for the next reward.
    std::vector<RewardMethod> earned = std::move(_cacheMethod);
    _cacheMethod.clear();
    for (const RewardMethod& method : earned)
        if (method) method();
}

}  // namespace yuki
