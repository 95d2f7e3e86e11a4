#pragma once

#include <memory>

#include "engine/content/AssetFolder.h"
#include "engine/core/World.h"
#include "engine/font/Font.h"
#include "engine/render/PixelImage.h"
#include "engine/render/SceneRenderer.h"
#include "game/services/PlaceholderAdverts.h"
#include "tests/support/RenderTestSupport.h"

namespace yuki::test {

// Draws a world as the window does, through the game's own SceneRenderer, on a 540 x 960 portrait
// window: the whole of it (the 3D view under the UI with its texts) or its UI alone.
class ScenePictureTest : public GlTest {
  protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    void SetUp() override {
        GlTest::SetUp();
        scene = std::make_unique<SceneRenderer>(Font::OpenDefault(AssetFolder::Current().fonts()));
    }
    void TearDown() override {
        scene.reset();
        GlTest::TearDown();
    }

    PixelImage Draw(const World& world) {
        renderer->Render(scene->Build(world, kWidth, kHeight));
        return renderer->ReadPixels();
    }
    PixelImage DrawUi(const World& world) {
        RenderFrame frame;
        frame.width = kWidth;
        frame.height = kHeight;
        scene->AddUi(world, frame);
        renderer->Render(frame);
        return renderer->ReadPixels();
    }

    // Pixels of the rectangle (window pixels) for which `test` holds.
    template <class Test>
    static int Count(const PixelImage& image, int x0, int y0, int x1, int y1, Test test) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += test(image.At(x, y));
        return n;
    }
    // Pixels of the rectangle (window pixels) that are clearly lighter than `than`.
    static int LightPixels(const PixelImage& image, int x0, int y0, int x1, int y1, float than) {
        return Count(image, x0, y0, x1, y1, [than](Color c) { return Brightness(c) > than; });
    }

    std::unique_ptr<SceneRenderer> scene;
};

// While it lives, the placeholder adverts always load, so that two pictures of the game scene drawn
// one after the other show the same banner.
struct SureAdverts {
    SureAdverts() {
        PlaceholderAdTuning sure;
        sure.failureRate = 0;
        UseAdvertService(std::make_unique<PlaceholderAdverts>(sure));
    }
    ~SureAdverts() { UseAdvertService(nullptr); }
    SureAdverts(const SureAdverts&) = delete;
    SureAdverts& operator=(const SureAdverts&) = delete;
};

}  // namespace yuki::test
