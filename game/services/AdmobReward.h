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

    void HandleRewardedAdLoaded();
    void HandleRewardedAdOpening();
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward();

    std::size_t storedRewardCount() const { return _cacheMethod.size(); }

  protected:
    // The first advert loads with the scene, so one can be ready before the hints are first read.
    void Start() override;

  private:
    std::vector<RewardMethod> _cacheMethod;
};

}  // namespace yuki
