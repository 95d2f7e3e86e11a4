/*
 * Drives the screen manager through the shared fixture and checks its fades, tap blocking, lift,
 * vignette and snow. What is seen (CoverShown and the alphas) is checked apart from what can be
 * touched (TapReaches), since a clear cover can block taps and an invisible interface can let them
 * through. Timings count 30 frames to the second, and tests that need an open screen first run 31
 * frames to get past the opening fade.
 */
#include <cmath>

#include "engine/core/Log.h"
#include "game/foundation/Constants.h"
#include "game/inventory/InventoryBuilder.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/world/CameraController.h"
#include "tests/game/world/PresentationFixture.h"

namespace yuki::test {
namespace {

using ScreenManagerTest = PresentationFixture;

// The first frame still shows full black, so the one-second fade ends on frame 31 and not on frame
// 30.
TEST_F(ScreenManagerTest, TheSceneOpensFromBlackOverOneSecond) {
    Frames(1);
    EXPECT_TRUE(CoverShown());
    EXPECT_FLOAT_EQ(screen->fader->alpha, 1);
    EXPECT_FALSE(TapReaches());
    Frames(29);
    EXPECT_TRUE(CoverShown()) << "one frame before the second is up";
    Frames(1);
    EXPECT_FALSE(CoverShown());
    EXPECT_FLOAT_EQ(screen->fader->alpha, 0);
    EXPECT_TRUE(TapReaches());
}

TEST_F(ScreenManagerTest, FadeOutBlocksAtOnceEasesInAndCallsBackThenFadeInFrees) {
    Frames(31);
    int received = 0;
    screen->StartFadeOut(0.5f, [&] { ++received; });
    EXPECT_TRUE(CoverShown());
    EXPECT_FALSE(TapReaches()) << "blocked before the first frame of the fade";
    // Six frames are 0.2 s, or 0.4 of the fade, and 0.4 squared is 0.16. Eight more make 14
    // frames, one short of the end; the fifteenth brings full black and the callback.
    Frames(6);
    EXPECT_NEAR(screen->fader->alpha, 0.4f * 0.4f, 1e-4) << "in-quad at 0.2 of 0.5 s";
    Frames(8);
    EXPECT_EQ(received, 0);
    Frames(1);
    EXPECT_EQ(received, 1);
    EXPECT_FLOAT_EQ(screen->fader->alpha, 1);
    // Two idle seconds show that the callback is not repeated and that the cover does not lift by
    // itself.
    Frames(60);
    EXPECT_EQ(received, 1);
    EXPECT_TRUE(CoverShown()) << "stays black until a fade-in";
    EXPECT_FALSE(TapReaches());

    screen->StartFadeIn(1);
    Frames(15);
    EXPECT_NEAR(screen->fader->alpha, 1 - 0.25f, 1e-4) << "in-quad at half of 1 s";
    EXPECT_FALSE(TapReaches());
    Frames(15);
    EXPECT_FALSE(CoverShown());
    EXPECT_TRUE(TapReaches());
}

TEST_F(ScreenManagerTest, FadeOutWithoutCallbackEndsBlack) {
    Frames(31);
    screen->StartFadeOut(1);
    Frames(90);
    EXPECT_TRUE(CoverShown());
    EXPECT_FLOAT_EQ(screen->fader->alpha, 1);
    EXPECT_FALSE(TapReaches());
}

// The cover is active with alpha 0: nothing darkens, but taps stop, and both calls work without a
// frame in between.
TEST_F(ScreenManagerTest, RaycastBlockIsAClearCover) {
    Frames(31);
    screen->RaycastBlock();
    EXPECT_TRUE(CoverShown());
    EXPECT_FLOAT_EQ(screen->fader->alpha, 0);
    EXPECT_FALSE(TapReaches());
    screen->RaycastUnBlock();
    EXPECT_FALSE(CoverShown());
    EXPECT_TRUE(TapReaches());
}

TEST_F(ScreenManagerTest, MainInterfaceFadesWithTheDefaultEaseAndStaysTappable) {
    Frames(31);
    screen->FadeOutMainUI();
    Frames(15);
    // Out-quad has covered 0.75 of the way at half time, leaving 0.25; the in-quad of the cover
    // fades would leave 0.75 here.
    EXPECT_NEAR(mainUI->alpha, 1 - (1 - 0.25f), 1e-4) << "out-quad at half of 1 s";
    Frames(15);
    EXPECT_FLOAT_EQ(mainUI->alpha, 0);
    EXPECT_TRUE(TapReaches());
    screen->FadeInMainUI();
    Frames(30);
    EXPECT_FLOAT_EQ(mainUI->alpha, 1);
}

TEST_F(ScreenManagerTest, LiftSwitchesWithItsLogLinesAndTakesTheClocksValue) {
    screen->TurnLiftOff();
    EXPECT_FALSE(screen->lift->active);
    screen->TurnLiftOn();
    EXPECT_TRUE(screen->lift->active);
    std::vector<std::string> lines;
    for (const auto& line : Log::Lines()) lines.push_back(line.text);
    // The whole log is compared, so any further line written during setup or switching would fail
    // this.
    EXPECT_EQ(lines, (std::vector<std::string>{"Gamma turn off", "Gamma turn on"}));
    screen->SetLiftValue(0, 0, 0, -0.25f);
    EXPECT_EQ(screen->lift->lift, (Vec4{0, 0, 0, -0.25f}));
}

TEST_F(ScreenManagerTest, VignetteOffAndDirectIntensity) {
    screen->ChangeVignetteIntensity(0.42f);
    EXPECT_FLOAT_EQ(screen->vig->intensity, 0.42f);
    screen->TurnDarkModeOff();
    EXPECT_FLOAT_EQ(screen->vig->intensity, 0);
}

// The camera is asked before the torch: in the cooldown case the torch is already owned, yet
// vignette and lift stay as they were. With the camera ready, no torch gives 0.3 and keeps the
// lift, while the torch gives 0.15 and turns the lift off.
TEST_F(ScreenManagerTest, DarkModeWaitsForTheCameraAndYieldsToTheTorch) {
    struct Case {
        const char* name;
        bool cooldown, torch;
        float vignette;
        bool liftActive;
    };
    auto& camera = GameObject::Create("Camera").AddComponent<CameraController>();
    auto& checklist = BuildRequiredItemBox(mainUI->gameObject(),
                                           {RequiredItemRow{ItemName::FireTorch, "たいまつ", {}, {}}});
    // The torch, once ticked, stays ticked: the cases run in this order.
    for (const Case& c : {Case{"dark", false, false, 0.3f, true}, Case{"cooldown", true, true, 0.05f, true},
                          Case{"torch", false, true, 0.15f, false}}) {
        SCOPED_TRACE(c.name);
        // Each case starts from 0.05, a value dark mode sets in neither outcome, so finding it
        // again proves the call changed nothing.
        screen->vig->intensity = 0.05f;
        screen->lift->active = true;
        camera.buttonEnabled = !c.cooldown;
        if (c.torch) checklist.SetOwnedRequiredItems({true});
        screen->TurnDarkModeOn();
        EXPECT_FLOAT_EQ(screen->vig->intensity, c.vignette);
        EXPECT_EQ(screen->lift->active, c.liftActive);
    }
}

TEST_F(ScreenManagerTest, SnowStartsShownAtRateZeroAndComesBackAfterBeingHidden) {
    GameObject& snow = screen->snowEffect->gameObject();
    EXPECT_TRUE(snow.activeSelf());
    EXPECT_TRUE(screen->snowEffect->HasFloat("Spawn Rate"));
    EXPECT_FLOAT_EQ(screen->snowEffect->GetFloat("Spawn Rate"), 0);
    screen->ShowerSnowOff();
    EXPECT_FALSE(snow.activeSelf());
    // Setting a rate also shows the snow again; no separate call is needed.
    screen->ShowerSnow(123);
    EXPECT_TRUE(snow.activeSelf());
    EXPECT_FLOAT_EQ(screen->snowEffect->GetFloat("Spawn Rate"), 123);
}

}  // namespace
}  // namespace yuki::test
