// The title's clamp of the resolution, seen in what the renderer draws: the 3D picture at most 1080 pixels
// high on a taller screen, from the title's first frame on, and as high as the screen when nothing asks.
#include <gtest/gtest.h>

#include <string>

#include "app/GameSession.h"
#include "engine/content/AssetFolder.h"
#include "engine/font/Font.h"
#include "engine/render/SceneRenderer.h"
#include "engine/save/MemorySaveStore.h"
#include "tests/support/RenderTestSupport.h"
#include "tests/support/ShippedContent.h"

namespace yuki {
namespace {

// A screen of a given size that nothing is pointed or typed at.
class ScreenOfSize final : public Backend {
  public:
    ScreenOfSize(int width, int height) : _width(width), _height(height) {}
    double BeginFrame(std::vector<InputEvent>&) override { return 1.0 / 30; }
    void EndFrame() override {}
    int width() const override { return _width; }
    int height() const override { return _height; }
    bool hasWindow() const override { return true; }

  private:
    int _width, _height;
};

class SessionResolution : public GlTest {
  protected:
    RenderSize Drawn(const SessionPlay& play, int width, int height) {
        ScreenOfSize screen(width, height);
        SceneRenderer scene(Font::OpenDefault(AssetFolder::Current().fonts()));
        GameSession session(screen, play, {renderer.get(), &scene});
        session.RunFrame();
        return renderer->sceneSize();
    }
};

TEST_F(SessionResolution, TheTitleDrawsTheSceneAtMost1080PixelsHigh) {
    struct Case {
        int width, height, drawnWidth, drawnHeight;
    };
    const Case cases[] = {
        {1080, 2160, 540, 1080}, {1440, 2560, 608, 1080}, {540, 960, 540, 960}, {1920, 1080, 1920, 1080}};
    MemorySaveStore store;
    for (const Case& c : cases) {
        RenderSize drawn = Drawn(TheGame(store, test::ShippedContent()), c.width, c.height);
        EXPECT_EQ(drawn.width, c.drawnWidth) << c.width << " x " << c.height;
        EXPECT_EQ(drawn.height, c.drawnHeight) << c.width << " x " << c.height;
    }
}

TEST_F(SessionResolution, WithoutTheClampTheSceneIsDrawnAsHighAsTheScreen) {
    SessionPlay bare;
    bare.fill = [](World& world) {
        world.RegisterScene("bare", [] {});
        world.LoadSceneNow("bare");
    };
    RenderSize drawn = Drawn(bare, 1080, 2160);
    EXPECT_EQ(drawn.width, 1080);
    EXPECT_EQ(drawn.height, 2160);
}

}  // namespace
}  // namespace yuki
