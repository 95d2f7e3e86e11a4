// A window resized while the game runs: the interface follows at once, as the portrait column in the
// middle of the now wide window, drawn there and tapped there.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/window/WindowRun.h"
#include "app/window/WindowedGame.h"
#include "engine/core/World.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/Text.h"
#include "tests/support/Frames.h"
#include "tools/shots/TestScene.h"

namespace yuki {
namespace {

bool Orange(Color c) { return c.r > 0.7f && c.g > 0.3f && c.g < 0.65f && c.b < 0.4f; }

TEST(WindowResize, TheInterfaceFollowsAResizeToLandscapeInItsDrawingAndItsTaps) {
    WindowRun run;
    run.play.fill = LoadTestScene;
    run.fixedStepSeconds = test::kFrame;
    run.frameRate = 0;
    run.readsFrames = true;
    auto game = WindowedGame::Create(run);
    ASSERT_NE(game, nullptr);
    for (int i = 0; i < 3; ++i) game->RunFrame();
    SDL_Window* window = SDL_GL_GetCurrentWindow();
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 1280, 720);
    for (int i = 0; i < 5; ++i) game->RunFrame();
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    ASSERT_EQ(width, 1280);
    ASSERT_EQ(height, 720);

    // The test scene's orange button: centred, its bottom edge 170 units above the canvas's, 560 x 170, so
    // its middle at (540, 1665); in the column of a 1280 x 720 window that is 720 / 1920 of its size,
    // 437.5 pixels from the left edge.
    constexpr float kScale = 720.0f / 1920;
    const float centreX = 437.5f + 540 * kScale, centreY = 1665 * kScale;
    std::filesystem::path file = std::filesystem::temp_directory_path() /
                                 ("yuki_window_resize_" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(game->SaveScreenshot(file.string()));
    auto image = ReadPng(file.string());
    std::filesystem::remove(file);
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 1280);
    EXPECT_TRUE(Orange(image->At(static_cast<int>(centreX), static_cast<int>(centreY))));
    EXPECT_FALSE(Orange(image->At(static_cast<int>(centreX - 560 * kScale), static_cast<int>(centreY))))
        << "the button keeps its size in the column";

    game->session().Push({InputEvent::Type::PointerDown, 0, {540, 1665}});
    game->RunFrame();
    game->session().Push({InputEvent::Type::PointerUp, 0, {540, 1665}});
    for (int i = 0; i < 3; ++i) game->RunFrame();
    bool tapped = false;
    for (const auto& root : game->session().world().roots())
        for (Text* text : root->GetComponentsInChildren<Text>()) tapped |= text->text == "タップ ♪ × 1";
    EXPECT_TRUE(tapped) << "a tap at the button's reference point reaches it after the resize";
}

}  // namespace
}  // namespace yuki
