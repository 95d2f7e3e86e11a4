/*
 * Checks the pixel steps behind a mesh picture on tiny images made by hand, with no renderer:
 * finding coverage from a drawing over black and one over white, halving the size, and adding an
 * outline. The helpers fill an image, set a pixel and read one back, in rows of four bytes a
 * pixel.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/render/MeshPicture.h"

namespace yuki {
namespace {

PixelImage Filled(int width, int height, std::vector<std::uint8_t> pixel) {
    PixelImage image;
    image.width = width;
    image.height = height;
    // Filled by index: GCC 12 at -O3 takes repeated inserts of a runtime-sized pixel for an overflow.
    image.rgba.resize(static_cast<std::size_t>(width * height) * pixel.size());
    for (std::size_t i = 0; i < image.rgba.size(); ++i) image.rgba[i] = pixel[i % pixel.size()];
    return image;
}

void Put(PixelImage& image, int x, int y, std::vector<std::uint8_t> pixel) {
    std::copy(pixel.begin(), pixel.end(), image.rgba.begin() + (y * image.width + x) * 4);
}

std::vector<int> PixelAt(const PixelImage& image, int x, int y) {
    auto it = image.rgba.begin() + (y * image.width + x) * 4;
    return {it[0], it[1], it[2], it[3]};
}

// What shows through is the difference between the two drawings. For the half covered red, green
// goes from 0 to 127, so the alpha is 255 - 127 = 128, and the red of 128 over black divided by
// that coverage is 255 again.
TEST(CutOut, CoverageIsWhatTheTwoBackgroundsDoNotChange) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> overBlack, overWhite;
        std::vector<int> picture;
    };
    const Case cases[] = {
        {"solid", {200, 40, 10, 255}, {200, 40, 10, 255}, {200, 40, 10, 255}},
        {"background only", {0, 0, 0, 255}, {255, 255, 255, 255}, {0, 0, 0, 0}},
        {"half covered by red", {128, 0, 0, 255}, {255, 127, 127, 255}, {255, 0, 0, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PixelImage picture = CutOut(Filled(2, 1, c.overBlack), Filled(2, 1, c.overWhite));
        ASSERT_EQ(picture.width, 2);
        std::vector<int> got = PixelAt(picture, 1, 0);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], c.picture[i], 2) << "channel " << i;
    }
    // Both pictures hold two pixels, so comparing the byte counts would not tell them apart; width
    // and height must be.
    EXPECT_TRUE(CutOut(Filled(2, 1, {0, 0, 0, 255}), Filled(1, 2, {0, 0, 0, 255})).rgba.empty())
        << "pictures of different sizes are not one drawing";
}

// One red pixel in a block of four gives an alpha of 255 / 4, rounded to 64. Its colour is
// weighted by coverage, as a plain average would let the empty pixels pull the red down to 64 too.
TEST(Halved, ABlockKeepsTheColourOfWhatCoversIt) {
    PixelImage picture = Filled(4, 2, {0, 0, 0, 0});
    Put(picture, 0, 0, {255, 0, 0, 255});
    Put(picture, 2, 0, {0, 0, 255, 255});
    Put(picture, 3, 0, {0, 0, 255, 255});
    Put(picture, 2, 1, {0, 0, 255, 255});
    Put(picture, 3, 1, {0, 0, 255, 255});
    PixelImage half = Halved(picture);
    ASSERT_EQ(half.width, 2);
    ASSERT_EQ(half.height, 1);
    EXPECT_EQ(PixelAt(half, 0, 0), (std::vector<int>{255, 0, 0, 64}))
        << "red, a quarter covered, not darkened";
    EXPECT_EQ(PixelAt(half, 1, 0), (std::vector<int>{0, 0, 255, 255}));
}

TEST(Outlined, ARimOfTheRadiusGoesAroundTheShapeAndLeavesItAlone) {
    PixelImage picture = Filled(5, 5, {0, 0, 0, 0});
    Put(picture, 2, 2, {250, 250, 250, 255});
    PixelImage rimmed = Outlined(picture, 1, Color{0, 0, 1, 1});
    EXPECT_EQ(PixelAt(rimmed, 2, 2), (std::vector<int>{250, 250, 250, 255}));
    // The diagonal neighbours are 1.41 away and still belong to a rim of radius 1, while the
    // pixels checked next are at least 2 away.
    for (auto [x, y] : {std::pair{1, 2}, {3, 2}, {2, 1}, {2, 3}, {1, 1}, {3, 3}})
        EXPECT_EQ(PixelAt(rimmed, x, y), (std::vector<int>{0, 0, 255, 255})) << x << "," << y;
    for (auto [x, y] : {std::pair{0, 2}, {4, 2}, {2, 0}, {0, 0}})
        EXPECT_EQ(PixelAt(rimmed, x, y)[3], 0) << x << "," << y << " lies beyond the radius";
}

}  // namespace
}  // namespace yuki
