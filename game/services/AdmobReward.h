#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/SingleInstance.h"
#include "game/services/AdvertService.h"

namespace yuki {

// The rewarded video that unlocks a hint's answer. The callbacks handed to ShowReawrd wait until a
// reward is earned and then all run, oldest first; closing a video early runs none of them.
class AdmobReward : public ComponentOf<AdmobReward>, public SingleInstance<AdmobReward> {
  public:
    using RewardMethod = std::function<void()>;

    AdmobReward() = default;
    AdmobReward(const AdmobReward& other)
        : ComponentOf(other), SingleInstance(other), rewardedAdUnitId(other.rewardedAdUnitId) {}

    std::string adUnitId;
    std::unique_ptr<RewardedAd> rewardedAd;
    // Setting.
    std::string rewardedAdUnitId;

    bool IsLoaded() const;
    void RequestReward();
    // Keeps the callback and shows the advert if one is loaded.
    void ShowReawrd(RewardMethod _reveived);

    // A video that failed to load is asked for again after a wait that grows with each failure in a
    // row, so that a network without fill is not asked every moment; and at once when the player
    // opens the hint list, where the answers wait for it.
    void HandleRewardedAdFailedToLoad();
    void RetryIfFailed();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdOpening();
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward();

    std::size_t storedRewardCount() const { return _cacheMethod.size(); }

  protected:
    // The first advert loads with the scene, so one can be ready before the hints are first read.
    void Start() override;

  private:
    Routine _RetryAfter(float seconds);

    std::vector<RewardMethod> _cacheMethod;
    bool _failed = false;
    float _retryDelay = 0;
};

}  // namespace yuki
