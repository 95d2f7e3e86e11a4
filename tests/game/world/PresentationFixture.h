#pragma once

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TapRouter.h"
#include "game/world/ScreenManager.h"
#include "tests/support/Canvases.h"
#include "tests/support/Frames.h"

namespace yuki::test {

// A game screen with a main interface that holds one full-screen button, and
// the screen manager over it, past the scene's opening fade-in.
class PresentationFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        Time::Reset();
        Random::Seed(11);
        Log::Clear();
        GameObject& canvas = ScreenCanvas("MainUI");
        mainUI = &canvas.AddComponent<CanvasGroup>();
        Backdrop(canvas, Color::White(), "Button").AddComponent<Button>().AddListener([this] { ++taps; });
        screen = &BuildScreenManager(*mainUI);
    }
    void Frames(int n) { StepFrames(world, n); }
    // True when a tap in the middle of the screen reached the main interface.
    bool TapReaches() {
        int before = taps;
        router.TapAt({540, 960});
        return taps > before;
    }
    bool CoverShown() const { return screen->fader->gameObject().activeSelf(); }

    World world;
    TapRouter router{world};
    CanvasGroup* mainUI = nullptr;
    ScreenManager* screen = nullptr;
    int taps = 0;
};

}  // namespace yuki::test
