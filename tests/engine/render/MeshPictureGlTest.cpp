/*
 * Renders a flat plank into a 64 x 64 picture with the renderer of the GL fixture and reads the
 * pixels back. One test measures the covered area against the margin, the other looks for the
 * outline's colour around the shape.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshPicture.h"
#include "tests/support/RenderTestSupport.h"

namespace yuki {
namespace {

class MeshPictureTest : public GlTest {};

// A wide flat box, off the origin: framed to fill the picture's width but for the margin, centred,
// solid where it is and see-through around it.
TEST_F(MeshPictureTest, AMeshFillsItsPictureOnASeeThroughBackground) {
    Mesh plank(MeshBuilder::Box({0.4f, 0.1f, 0.05f}, Color{0.8f, 0.3f, 0.1f, 1}));
    MeshPictureLook look;
    look.size = 64;
    PixelImage picture = RenderMeshPicture(*renderer, plank, look);
    ASSERT_EQ(picture.width, 64);
    ASSERT_EQ(picture.height, 64);
    // Starts with the edges crossed over, so the first covered pixel sets all four and an empty
    // picture fails the checks.
    int left = 64, right = -1, top = 64, bottom = -1;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            if (picture.At(x, y).a > 0.5f) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    float margin = look.margin * 64;
    EXPECT_NEAR(left, margin, 3);
    EXPECT_NEAR(63 - right, margin, 3);
    EXPECT_NEAR((top + bottom) / 2.0f, 31.5f, 2) << "centred";
    // The plank is a quarter as high as it is wide, at most 16 rows seen straight on; 24 leaves
    // some room.
    EXPECT_LT(bottom - top, 24) << "as flat as the plank";
    Color middle = picture.At(32, 32);
    EXPECT_GT(middle.a, 0.99f);
    EXPECT_GT(middle.r, middle.b + 0.3f) << "the plank's own colour";
    EXPECT_EQ(picture.At(0, 0).a, 0.0f);
    EXPECT_EQ(picture.At(32, 2).a, 0.0f);
}

TEST_F(MeshPictureTest, TheOutlineRingsTheShapeInItsColour) {
    Mesh plank(MeshBuilder::Box({0.4f, 0.1f, 0.05f}, Color::White()));
    MeshPictureLook look;
    look.size = 64;
    look.outline = 2;
    look.outlineColor = Color{0, 0, 1, 1};
    PixelImage picture = RenderMeshPicture(*renderer, plank, look);
    // Walks down the middle column to the first covered pixel, which must belong to the outline
    // and not to the plank.
    int top = 0;
    while (top < 64 && picture.At(32, top).a < 0.5f) ++top;
    ASSERT_LT(top, 32);
    Color rim = picture.At(32, top);
    EXPECT_GT(rim.b, 0.8f);
    // The plank is white and the outline blue, so red tells them apart.
    EXPECT_LT(rim.r, 0.3f);
    EXPECT_GT(picture.At(32, 32).r, 0.5f) << "the shape itself keeps its colour";
}

}  // namespace
}  // namespace yuki
