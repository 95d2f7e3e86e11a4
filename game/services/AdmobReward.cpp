#include "game/services/AdmobReward.h"

#include "game/world/SoundManager.h"

namespace yuki {

void AdmobReward::Start() { RequestReward(); }

bool AdmobReward::IsLoaded() const { return rewardedAd && rewardedAd->IsLoaded(); }

void AdmobReward::RequestReward() {
    adUnitId = rewardedAdUnitId;
    rewardedAd = Adverts().CreateRewardedAd(adUnitId);
    rewardedAd->OnAdLoaded = [this] { HandleRewardedAdLoaded(); };
    rewardedAd->OnAdOpening = [this] { HandleRewardedAdOpening(); };
    rewardedAd->OnAdClosed = [this] { HandleRewardedAdClosed(); };
    rewardedAd->OnUserEarnedReward = [this] { HandleUserEarnedReward(); };
    rewardedAd->LoadAd(AdRequest{});
}

void AdmobReward::ShowReawrd(RewardMethod _reveived) {
    _cacheMethod.push_back(std::move(_reveived));
    if (IsLoaded()) rewardedAd->Show();
}

void AdmobReward::HandleRewardedAdLoaded() {}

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
