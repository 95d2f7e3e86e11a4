/*
 * Runs the game in a window twice, once to a screenshot and once as a benchmark, and checks the
 * PNG and the printed lines. For the screenshot, the same scene is laid out a second time in a
 * World of the test's own, and the pixels under each title glyph are reduced to a coarse grid of
 * inked cells. Comparing those grids tells real glyphs from identical boxes without a stored
 * reference picture. The rectangles fit the picture only while both are 540 x 960.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/window/WindowRun.h"
#include "engine/content/AssetFolder.h"
#include "engine/core/World.h"
#include "engine/font/Font.h"
#include "engine/font/GlyphAtlas.h"
#include "engine/render/PixelImage.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiTextGlyphs.h"
#include "tests/support/Pictures.h"
#include "tools/shots/TestScene.h"

namespace yuki {
namespace {

// A mask has kGrid * kGrid = 100 cells. The solid-block limit follows this value, but the 2 inked
// and 4 differing cells asked for below are plain counts and need rethinking if it changes.
constexpr int kGrid = 10;

float Brightness(Color c) { return (c.r + c.g + c.b) / 3.0f; }

// Which cells of a kGrid x kGrid grid over the rectangle hold white ink.
std::vector<bool> InkMask(const PixelImage& image, const Rect& r) {
    std::vector<bool> mask;
    for (int gy = 0; gy < kGrid; ++gy) {
        for (int gx = 0; gx < kGrid; ++gx) {
            int inked = 0, pixels = 0;
            // The start is cut down to a whole pixel and the end is compared as a float, so no
            // pixel falls between cells, though neighbours may share one. In a rectangle at x 10
            // and 24 wide, cell 0 runs to 12.4 and takes pixels 10 to 12, and cell 1 starts at 12
            // again.
            for (int y = static_cast<int>(r.y + r.height * gy / kGrid); y < r.y + r.height * (gy + 1) / kGrid;
                 ++y)
                for (int x = static_cast<int>(r.x + r.width * gx / kGrid);
                     x < r.x + r.width * (gx + 1) / kGrid; ++x, ++pixels)
                    inked += Brightness(image.At(x, y)) > 0.8f;
            // A third of the pixels is enough: 3 of 9 count as ink, 2 of 9 do not. Without the
            // first condition a cell with no pixels would pass as inked, since 0 >= 0.
            mask.push_back(pixels > 0 && inked * 3 >= pixels);
        }
    }
    return mask;
}

int Differences(const std::vector<bool>& a, const std::vector<bool>& b) {
    int n = 0;
    // Both masks must have the same length, which holds for what InkMask returns.
    for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
    return n;
}

// Where the title's glyphs land in a 540 x 960 window, by the same layout the run uses.
std::vector<Rect> TitleGlyphs() {
    World world;
    // The scene builder is not handed the world, yet the list is then built from it, so the world
    // has to exist first.
    BuildTestScene();
    UiDrawList list = UiDrawList::Build(world, {540, 960});
    auto font = Font::OpenDefault(AssetFolder::Current().fonts());
    // An empty result makes the caller's glyph count fail, so a missing font cannot pass
    // unnoticed.
    if (!font) return {};
    GlyphAtlas atlas(*font);
    std::vector<Rect> rects;
    for (const UiDrawList::Item& item : list.items) {
        const auto* run = std::get_if<UiDrawList::TextRun>(&item);
        if (!run || run->text != test_scene::kTitleText) continue;
        // A constant from the callback will do, because only the rectangles are kept and nothing
        // is drawn from these quads.
        for (const UiDrawList::Quad& glyph : UiTextGlyphs::Glyphs(atlas, *run, [](int) { return 1u; }))
            rects.push_back(glyph.rect);
    }
    return rects;
}

TEST(WindowRun, ScreenshotShowsTheSceneWithJapaneseTextAsGlyphsNotBoxes) {
    // The process id keeps two builds' test runs from sharing the file.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("yuki_window_shot_" + std::to_string(getpid()) + ".png");
    // A file left under the same name would otherwise be read as this run's picture if the run
    // wrote none.
    std::filesystem::remove(file);
    WindowRun run;
    run.play.fill = LoadTestScene;
    run.screenshotFile = file.string();
    run.screenshotAfter = 0.5;
    ASSERT_EQ(RunWindowed(run), 0);
    auto image = ReadPng(file.string());
    ASSERT_TRUE(image);
    ASSERT_EQ(image->width, 540);
    ASSERT_EQ(image->height, 960);

    EXPECT_GT(test::DistinctColours(*image), 2000u) << "a scene, not a cleared screen";
    EXPECT_GT(image->At(270, 200).b - image->At(270, 200).r, 0.02f) << "the sky or the far mountain in blue";

    // 雪山の朝●★■♯♮♭♪♫♬−12: every glyph has ink inside its box, and no two look alike, as
    // missing-glyph boxes would.
    std::vector<Rect> glyphs = TitleGlyphs();
    // Four Japanese characters, nine symbols and the three of the number make 16. Stopping here
    // also keeps glyphs[0] below from reading an empty vector.
    ASSERT_EQ(glyphs.size(), 16u);
    // Each glyph's own width, the whole line's height: a minus and a square then differ.
    float top = glyphs[0].y, bottom = glyphs[0].yMax();
    for (const Rect& r : glyphs) {
        top = std::min(top, r.y);
        bottom = std::max(bottom, r.yMax());
    }
    std::vector<std::vector<bool>> masks;
    for (const Rect& r : glyphs) {
        masks.push_back(InkMask(*image, {r.x, top, r.width, bottom - top}));
        int inked = 0;
        for (bool cell : masks.back()) inked += cell;
        // The mask is already pushed, so these messages count glyphs from 1, while the pair
        // messages below count from 0.
        EXPECT_GT(inked, 2) << "glyph " << masks.size() << " drew nothing";
        EXPECT_LT(inked, kGrid * kGrid * 9 / 10) << "glyph " << masks.size() << " is a solid block";
    }
    for (std::size_t i = 0; i < masks.size(); ++i)
        for (std::size_t j = i + 1; j < masks.size(); ++j)
            EXPECT_GE(Differences(masks[i], masks[j]), 4)
                << "glyphs " << i << " and " << j << " look the same";
    std::filesystem::remove(file);
}

TEST(WindowRun, BenchPrintsEachKindOfFrameAndEndsWithTheRatioLine) {
    WindowRun run;
    run.play.fill = LoadTestScene;
    run.benchSeconds = 0.3;
    testing::internal::CaptureStdout();
    int result = RunWindowed(run);
    // The capture is ended before the first assertion, which could return early and leave stdout
    // captured for later tests.
    std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(result, 0);
    std::istringstream lines(out);
    std::vector<std::string> all;
    for (std::string line; std::getline(lines, line);) all.push_back(line);
    ASSERT_EQ(all.size(), 5u) << out;
    // With a start position of 0, rfind can match only at the very beginning, so this is a prefix
    // test.
    EXPECT_EQ(all[0].rfind("scene mean ", 0), 0u) << out;
    EXPECT_EQ(all[1].rfind("bare mean ", 0), 0u) << out;
    EXPECT_EQ(all[2].rfind("floor mean ", 0), 0u) << out;
    double overFloor = 0, ratio = 0;
    // A result of 1 means that the literal words matched and a number followed. Timings differ
    // between machines, so the values need only be positive.
    ASSERT_EQ(std::sscanf(all[3].c_str(), "scene/floor %lf", &overFloor), 1) << out;
    ASSERT_EQ(std::sscanf(all[4].c_str(), "ratio %lf", &ratio), 1) << out;
    EXPECT_GT(overFloor, 0.0);
    EXPECT_GT(ratio, 0.0);
}

}  // namespace
}  // namespace yuki
