/*
 * Draws the placeholder adverts into pictures and checks a few pixels for brightness: the banner
 * first, then the interstitial before and after it may be closed. The steps share one world and
 * depend on elapsed time, so each picture belongs to the frames stepped before it. The pictures
 * are also written as PNGs for looking at.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/font/Font.h"
#include "engine/render/PixelImage.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTextGlyphs.h"
#include "game/services/AdmobBanner.h"
#include "game/services/AdmobInterstitialAd.h"
#include "game/services/PlaceholderAdView.h"
#include "game/services/PlaceholderAdverts.h"
#include "game/services/ServicesBuilder.h"
#include "tests/support/Frames.h"
#include "tests/support/RenderTestSupport.h"
#include "tests/support/ScenePicture.h"

namespace yuki {
namespace {

using test::kFrame;
using test::StepFrames;

constexpr int kWidth = 540;

// Scales a length of the 1080-wide reference layout to the picture, dropping fractions: 1840
// becomes 920.
int Px(float reference) { return static_cast<int>(reference * kWidth / 1080.0f); }

class AdvertLook : public test::ScenePictureTest {};

TEST_F(AdvertLook, BannerAlongTheBottomAndAnInterstitialThatClosesAfterItsDelay) {
    World world;
    Time::Reset();
    PlaceholderAdTuning tuning;
    tuning.loadSeconds = 1;
    // No random failures, so the adverts are sure to load.
    tuning.failureRate = 0;
    tuning.interstitialCloseDelay = 2;
    UseAdvertService(std::make_unique<PlaceholderAdverts>(tuning));
    AdvertSettings ids{"banner", "interstitial", "rewarded", tuning};
    BuildAdmobBanner(ids);
    AdmobInterstitialAd& ad = BuildAdmobInterstitialAd(ids);
    // At 30 frames a second this is about 1.3 s, past the load time of 1 s.
    StepFrames(world, 40);
    PixelImage banner = DrawUi(world);
    ASSERT_TRUE(WritePng("advert_banner.png", banner));
    // A dark strip at the very bottom, the cleared background above it.
    EXPECT_LT(Brightness(banner.At(Px(40), Px(1920 - 80))), 0.25f);
    EXPECT_GT(Brightness(banner.At(Px(40), Px(1920 - 180))), 0.5f);

    ad.ShowInterStitialAd();
    world.Step(kFrame);
    PixelImage early = DrawUi(world);
    ASSERT_TRUE(WritePng("advert_interstitial_early.png", early));
    // About 2.3 s more, past the close delay of 2 s.
    StepFrames(world, 70);
    PixelImage closable = DrawUi(world);
    ASSERT_TRUE(WritePng("advert_interstitial_closable.png", closable));
    // The close button's corner: dark at first, grey once it may be closed.
    EXPECT_LT(Brightness(early.At(Px(1080 - 100), Px(120))), 0.1f);
    EXPECT_GT(Brightness(closable.At(Px(1080 - 100), Px(120))), 0.3f);
    // The service is shared beyond this test, so it is taken away again.
    UseAdvertService(nullptr);
}

}  // namespace
}  // namespace yuki
