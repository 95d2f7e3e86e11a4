/*
 * Asks the advert service for a bottom banner as wide as the screen and logs its pixel size once
 * it has loaded.
 */
#include "game/services/AdmobBanner.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"

namespace yuki {

void AdmobBanner::Start() {
    Adverts().Initialize([] {});
    _RequestBanner();
}

void AdmobBanner::_RequestBanner() {
    // The old banner goes before its successor is made.
    bannerView.reset();
    AdSize size = Adverts().AnchoredAdaptiveBannerSize(Screen::width());
    bannerView = Adverts().CreateBannerView(bannerAdUnitId, size, AdPosition::Bottom);
    // Set before LoadAd, so that even an immediate load finds its handler.
    bannerView->OnAdLoaded = [this] { HandleAdLoaded(); };
    bannerView->LoadAd(AdRequest{});
}

void AdmobBanner::HandleAdLoaded() {
    Log::Info("HandleAdLoaded event received");
    Log::Info("Ad Height: " + std::to_string(static_cast<int>(bannerView->GetHeightInPixels())) +
              ", width: " + std::to_string(static_cast<int>(bannerView->GetWidthInPixels())));
}

}  // namespace yuki
