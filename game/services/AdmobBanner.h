#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/services/AdvertService.h"

namespace yuki {

// The banner along the bottom edge, requested each time its scene starts.
class AdmobBanner : public ComponentOf<AdmobBanner> {
  public:
    AdmobBanner() = default;
    AdmobBanner(const AdmobBanner& other) : ComponentOf(other), bannerAdUnitId(other.bannerAdUnitId) {}

    std::unique_ptr<BannerView> bannerView;
    // Setting.
    std::string bannerAdUnitId;

    void HandleAdLoaded();

  protected:
    void Start() override;

  private:
    void _RequestBanner();
};

}  // namespace yuki
