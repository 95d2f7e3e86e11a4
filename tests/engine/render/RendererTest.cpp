/*
 * Draws small frames through a real OpenGL context, reads the finished picture back and checks
 * chosen pixels against colours worked out by hand. A test fills in a RenderFrame, Draw renders it
 * and returns the pixels, and Near or Brightness judges them with some tolerance, because drivers
 * round differently. Pixel (0, 0) is the top left corner, and in the usual 90 x 160 frame (45, 80)
 * is the centre. Frames hold plain pointers to meshes and textures, so these must outlive the
 * draw, yet be gone before the context is. A second fixture draws one broad frame under OpenGL ES.
 */
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Texture.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace yuki {
namespace {

// Sky and box differ widely in every channel (0.3 against 1 in red, 0.5 and 0.8 against 0 in green
// and blue), so a single pixel tells which of the two it shows.
constexpr Color kSky{0.30f, 0.50f, 0.80f, 1.0f};
constexpr Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

// Adds a red unit box to the context and renderer of GlTest. The camera of an untouched frame
// stands at the origin and looks along +z, so a box at {0, 0, 4} lies straight ahead of it.
class RendererTest : public GlTest {
  protected:
    // A small portrait frame lit evenly from all around, so colours come out predictable.
    RenderFrame Frame(int width = 90, int height = 160) {
        RenderFrame frame;
        frame.width = width;
        frame.height = height;
        frame.camera.clearColor = kSky;
        frame.camera.farClip = 100;
        // Even under full white ambient light a face turned to the camera comes out near 0.75 of
        // its own colour, so box checks ask for red above 0.5 rather than for kRed itself.
        frame.ambient = Color::White();
        frame.sun.intensity = 0;
        return frame;
    }

    // ReadPixels hands back the picture of the last Render, so the two calls belong together in
    // this order. The image owns its bytes and stays valid after later draws, which the snow test
    // needs when it compares with an earlier picture.
    PixelImage Draw(const RenderFrame& frame) {
        renderer->Render(frame);
        return renderer->ReadPixels();
    }

    Mat4 At(Vec3 position) { return Mat4::Translation(position); }

    void SetUp() override {
        GlTest::SetUp();
        // An ASSERT that fails in Open leaves only Open, and SetUp carries on. Without this check
        // the mesh would be made with no context to hold it.
        if (HasFatalFailure()) return;
        redBox = std::make_unique<Mesh>(MeshBuilder::Box({1, 1, 1}, kRed));
    }

    void TearDown() override {
        // The box holds GPU data and has to go while the context is alive. Left to the fixture's
        // destructor, it would be freed after GlTest::TearDown had already closed the backend.
        redBox.reset();
        GlTest::TearDown();
    }

    std::unique_ptr<Mesh> redBox;
};

TEST_F(RendererTest, BoxAheadFillsTheCentreAndTheSkyTheCorner) {
    RenderFrame frame = Frame();
    frame.items.push_back({redBox.get(), At({0, 0, 4}), Color::White()});
    PixelImage image = Draw(frame);
    ASSERT_EQ(image.width, 90);
    ASSERT_EQ(image.height, 160);
    Color centre = image.At(45, 80);
    EXPECT_GT(centre.r, 0.5f);
    EXPECT_LT(centre.g, 0.1f);
    EXPECT_LT(centre.b, 0.1f);
    // All four corners are looked at, so a box that is shifted or far too large fails even when
    // the centre is red.
    for (auto [x, y] : {std::pair{0, 0}, std::pair{89, 0}, std::pair{0, 159}, std::pair{89, 159}})
        EXPECT_TRUE(Near(image.At(x, y), kSky)) << x << "," << y;
}

// Angles are in degrees: a positive turn about y swings the view to the right, a positive turn
// about x tips it down. The first three cases move the box, the last two turn the camera until it
// faces the box.
TEST_F(RendererTest, WorldDirectionsLandWhereACameraShowsThem) {
    struct Case {
        const char* name;
        Quat cameraRotation;
        Vec3 boxAt;
        int x, y;  // where the box must show
    } cases[] = {
        {"+x is right", Quat::Identity(), {1.5f, 0, 6}, 75, 80},
        {"-x is left", Quat::Identity(), {-1.5f, 0, 6}, 15, 80},
        {"+y is up", Quat::Identity(), {0, 2.5f, 6}, 45, 20},
        {"turned right looks along +x", Quat::Euler(0, 90, 0), {6, 0, 0}, 45, 80},
        {"pitched down looks at the ground", Quat::Euler(90, 0, 0), {0, -6, 0}, 45, 80},
    };
    for (const Case& c : cases) {
        RenderFrame frame = Frame();
        frame.camera.rotation = c.cameraRotation;
        frame.items.push_back({redBox.get(), At(c.boxAt), Color::White()});
        PixelImage image = Draw(frame);
        EXPECT_GT(image.At(c.x, c.y).r, 0.5f) << c.name;
        // Mirroring both axes catches a flipped picture: for +x the box shows at (75, 80), so (15,
        // 80) must be sky. The centre is its own mirror image and would contradict the check
        // above, hence the exception.
        if (c.x != 45 || c.y != 80) {
            EXPECT_TRUE(Near(image.At(90 - c.x, 160 - c.y), kSky)) << c.name << ": not at the mirrored place";
        }
    }
}

// The plane faces up. The camera looks at it from 3 above and then from 3 below, with the pitch
// reversed so that the plane stays straight ahead; from below its back is culled and the sky shows
// through.
TEST_F(RendererTest, OnlyTheFrontOfAFaceIsDrawn) {
    Mesh plane(MeshBuilder::Plane(10, 10, kRed));
    RenderFrame frame = Frame();
    frame.items.push_back({&plane, Mat4::Identity(), Color::White()});
    frame.camera.position = {0, 3, 0};
    frame.camera.rotation = Quat::Euler(90, 0, 0);
    EXPECT_GT(Draw(frame).At(45, 80).r, 0.5f) << "from above";
    frame.camera.position = {0, -3, 0};
    frame.camera.rotation = Quat::Euler(-90, 0, 0);
    EXPECT_TRUE(Near(Draw(frame).At(45, 80), kSky)) << "from below";
}

TEST_F(RendererTest, SunLightsTheFacesThatLookAtIt) {
    RenderFrame frame = Frame();
    // Without ambient light the sun is the only source left, so a face turned away from it has to
    // come out black.
    frame.ambient = Color::Black();
    frame.sun.color = Color::White();
    frame.sun.intensity = 1;
    frame.items.push_back({redBox.get(), At({0, 0, 4}), Color::White()});
    // The sun shines along its forward axis. The face the camera sees points to -z, so light
    // travelling along +z meets it head on.
    frame.sun.rotation = Quat::LookRotation({0, 0, 1});  // from behind the camera onto the face it sees
    EXPECT_GT(Draw(frame).At(45, 80).r, 0.9f);
    frame.sun.rotation = Quat::LookRotation({0, 0, -1});  // towards the camera: the seen face is in shade
    EXPECT_LT(Draw(frame).At(45, 80).r, 0.05f);
}

TEST_F(RendererTest, SeeThroughItemsBlendOverWhatIsBehindThem) {
    Mesh whiteBox(MeshBuilder::Box({1, 1, 1}));
    RenderFrame frame = Frame();
    // Listed before the wall behind it, yet blended over it.
    frame.items.push_back({&whiteBox, At({0, 0, 3}), {0, 0, 1, 0.5f}});
    // A box stretched to 10 x 10 at depth 8 serves as a wall that covers the centre behind the
    // blue box.
    frame.items.push_back(
        {redBox.get(), Mat4::TRS({0, 0, 8}, Quat::Identity(), {10, 10, 1}), Color::White()});
    Color seen = Draw(frame).At(45, 80);
    EXPECT_NEAR(seen.r, 0.375f, 0.03f);  // half of the red wall's lit 0.75
    EXPECT_NEAR(seen.b, 0.375f, 0.03f);  // half of the blue box's lit 0.75
    // If the sky showed through instead of the wall, half of its 0.5 green would remain, which is
    // 0.25 and far above this bound.
    EXPECT_LT(seen.g, 0.02f);
}

// The far clip is 100 and the wall's front stands at 84.5, so it must be almost wholly fogged
// before the clip plane could cut it off visibly. The near box, with its front at 1.5, must hardly
// be touched.
TEST_F(RendererTest, FogIsCompleteTowardsTheFarClip) {
    RenderFrame frame = Frame();
    frame.fog.enabled = true;
    frame.fog.color = {0.8f, 0.8f, 0.8f, 1.0f};
    frame.items.push_back(
        {redBox.get(), Mat4::TRS({0, 0, 85}, Quat::Identity(), {200, 200, 1}), Color::White()});
    frame.items.push_back({redBox.get(), At({0, 0, 2}), Color::White()});
    PixelImage image = Draw(frame);
    // Row 20 lies above the near box and shows the wall. The sky's red of 0.3 is far from the
    // fog's 0.8, so a wall that failed to draw would not pass for fog.
    EXPECT_TRUE(Near(image.At(45, 20), frame.fog.color, 0.1f)) << "far wall melts into the fog";
    EXPECT_GT(image.At(45, 80).r - image.At(45, 80).g, 0.5f) << "near box keeps its colour";
}

// Something that gives light shows its own colour in the dark and through the haze; a lit face beside
// it goes black and grey.
TEST_F(RendererTest, AGlowingItemKeepsItsColourWithoutLightOrHaze) {
    RenderFrame frame = Frame();
    frame.ambient = Color::Black();
    frame.sun.intensity = 0;
    frame.fog = {true, {0.8f, 0.8f, 0.8f, 1.0f}, 0.0f};
    frame.items.push_back(
        {redBox.get(), Mat4::TRS({-6, 0, 30}, Quat::Identity(), {10, 30, 1}), Color::White()});
    // The last value, the glow, is the one difference in kind between the two boxes. They stand
    // mirrored about the centre, spanning x from -11 to -1 and from 1 to 11, so pixels 15 and 75
    // see them under the same conditions.
    frame.items.push_back(
        {redBox.get(), Mat4::TRS({6, 0, 30}, Quat::Identity(), {10, 30, 1}), Color::White(), 1.0f});
    PixelImage image = Draw(frame);
    Color lit = image.At(15, 80), glowing = image.At(75, 80);
    EXPECT_LT(lit.r - lit.g, 0.2f) << "the unlit box is only haze";
    EXPECT_GT(glowing.r, 0.9f);
    EXPECT_LT(glowing.g, 0.15f) << "the glowing box is its own red, not hazed";
}

// The light hangs 1 above the floor with a range of 1.5, so it reaches the floor out to sqrt(1.5 *
// 1.5 - 1), about 1.12, from the point beneath it. The corner pixel looks at floor beyond that
// circle and must stay dark.
TEST_F(RendererTest, PointLightReachesOnlyItsRange) {
    Mesh plane(MeshBuilder::Plane(40, 40));
    RenderFrame frame = Frame();
    frame.ambient = Color::Black();
    frame.camera.position = {0, 3, 0};
    frame.camera.rotation = Quat::Euler(90, 0, 0);
    frame.items.push_back({&plane, Mat4::Identity(), Color::White()});
    frame.pointLights.push_back({{0, 1, 0}, Color::White(), 1.5f, 1.0f});
    PixelImage image = Draw(frame);
    EXPECT_GT(image.At(45, 80).r, 0.2f);
    EXPECT_LT(Brightness(image.At(0, 0)), 0.02f);
}

TEST_F(RendererTest, VignetteDarkensTheCornersMoreWithMoreIntensity) {
    RenderFrame frame = Frame();
    frame.camera.clearColor = {0.8f, 0.8f, 0.8f, 1};
    // Starts at the clear colour's brightness and then follows the corner from step to step. Each
    // stronger vignette has to darken the corner by at least 0.05 more than the one before, while
    // the centre keeps its 0.8.
    float previous = 0.8f;
    for (float intensity : {0.0f, 0.15f, 0.3f}) {
        frame.post.vignette = {true, intensity};
        PixelImage image = Draw(frame);
        float corner = Brightness(image.At(0, 0));
        EXPECT_NEAR(Brightness(image.At(45, 80)), 0.8f, 0.01f) << intensity;
        if (intensity == 0) {
            EXPECT_NEAR(corner, 0.8f, 0.01f);
        } else {
            EXPECT_LT(corner, previous - 0.05f) << intensity;
        }
        previous = corner;
    }
    // The intensity stays at the strongest value tried, so only the switch can account for the
    // bright corner.
    frame.post.vignette = {false, 0.3f};
    EXPECT_NEAR(Brightness(Draw(frame).At(0, 0)), 0.8f, 0.01f) << "switched off";
}

// The w of the lift moves the overall level and xyz shifts single channels. The steps are compared
// with each other rather than with exact values: from 0.6, a lift of -0.25 must end below 0.57,
// and -0.5 at least 0.03 lower still.
TEST_F(RendererTest, NegativeLiftDarkensThePicture) {
    RenderFrame frame = Frame();
    frame.camera.clearColor = {0.6f, 0.6f, 0.6f, 1};
    // Changes the shared frame in place, so each call replaces the lift left by the previous one.
    auto brightness = [&](bool enabled, float w) {
        frame.post.lift = {enabled, {0, 0, 0, w}};
        return Brightness(Draw(frame).At(45, 80));
    };
    EXPECT_NEAR(brightness(true, 0), 0.6f, 0.01f);
    EXPECT_NEAR(brightness(false, -0.5f), 0.6f, 0.01f) << "switched off";
    float quarter = brightness(true, -0.25f);
    float half = brightness(true, -0.5f);
    EXPECT_LT(quarter, 0.6f - 0.03f);
    EXPECT_LT(half, quarter - 0.03f);
    EXPECT_GT(brightness(true, 0.5f), 0.6f + 0.03f);
    // A colour in xyz tints the shadows without a change of overall level.
    frame.post.lift = {true, {0.5f, 0, 0, 0}};
    Color tinted = Draw(frame).At(45, 80);
    EXPECT_GT(tinted.r, tinted.g + 0.03f);
}

// The three pixels cover the box, the UI panel and bare sky. At full strength the fade colour
// replaces all of them exactly, which means it has to be applied after the UI.
TEST_F(RendererTest, FadeCoversEverythingIncludingTheUi) {
    RenderFrame frame = Frame();
    frame.items.push_back({redBox.get(), At({0, 0, 4}), Color::White()});
    UiQuad panel;
    panel.rect = {0, 0, 90, 40};
    panel.color = {0, 1, 0, 1};
    frame.ui.push_back(panel);
    Color fade{0.1f, 0.2f, 0.3f, 1};
    frame.post.fade = {fade, 1.0f};
    PixelImage image = Draw(frame);
    for (auto [x, y] : {std::pair{45, 80}, std::pair{45, 10}, std::pair{0, 159}})
        EXPECT_TRUE(Near(image.At(x, y), fade)) << x << "," << y;
    // Half a fade to black halves the panel's pure green, from 1 to 0.5.
    frame.post.fade = {Color::Black(), 0.5f};
    EXPECT_TRUE(Near(Draw(frame).At(45, 10), {0, 0.5f, 0, 1}, 0.02f)) << "half way to black";
}

// One output pixel spans 1080 / 90 = 12 UI units, so the first quad of 540 x 960 units covers 45 x
// 80 pixels.
TEST_F(RendererTest, UiQuadsDrawInUiUnitsOverTheScene) {
    RenderFrame frame = Frame();
    frame.uiSize = {1080, 1920};  // the reference canvas spans the 90 x 160 output
    UiQuad quad;
    quad.rect = {0, 0, 540, 960};
    quad.color = {0, 1, 0, 1};
    frame.ui.push_back(quad);
    UiQuad clipped = quad;
    clipped.rect = {540, 960, 540, 960};
    clipped.color = {1, 1, 0, 1};
    clipped.clip = true;
    // In pixels the second quad runs from (45, 80) to (90, 160), and the clip ends at 810 / 12 =
    // 67.5 and 1440 / 12 = 120. That puts (55, 100) inside the clip and (80, 140) outside it.
    clipped.clipRect = {0, 0, 810, 1440};
    frame.ui.push_back(clipped);
    PixelImage image = Draw(frame);
    EXPECT_TRUE(Near(image.At(20, 40), {0, 1, 0, 1})) << "top-left quarter";
    EXPECT_TRUE(Near(image.At(60, 40), kSky));
    EXPECT_TRUE(Near(image.At(55, 100), {1, 1, 0, 1})) << "inside the clip";
    EXPECT_TRUE(Near(image.At(80, 140), kSky)) << "cut away by the clip";
}

// Quads are drawn in runs of one texture and one way of blending; the runs must still stack in order.
TEST_F(RendererTest, PlainAndTexturedQuadsStackInOrderWhateverTheirBlending) {
    const std::uint8_t opaque = 255;
    auto atlas = Texture::Create(1, 1, Texture::Format::Alpha8, &opaque);
    ASSERT_NE(atlas, nullptr);
    RenderFrame frame = Frame();
    // With no uiSize set, rects are in output pixels. The quad keeps a plain pointer to its
    // texture, so the atlas has to live until the last draw.
    auto add = [&](UiRect rect, Color color, const Texture* texture) {
        UiQuad quad;
        quad.rect = rect;
        quad.color = color;
        quad.texture = texture;
        frame.ui.push_back(quad);
    };
    add({0, 0, 90, 160}, {1, 0, 0, 1}, atlas.get());  // red text under everything
    add({0, 0, 60, 160}, {0, 0, 1, 1}, nullptr);      // an opaque blue panel over its left part
    add({0, 0, 30, 160}, {1, 1, 1, 0.5f}, nullptr);   // half-white over the panel's left part
    add({0, 0, 15, 160}, {0, 1, 0, 1}, atlas.get());  // green text on top of all
    add({75, 0, 15, 160}, {0, 0, 0, 0.5f}, nullptr);  // half-black over the red alone
    // The quads alternate between textured and plain, and between opaque and half clear, so runs
    // break several times. Each pixel below lies in a strip with its own stack: at x = 22, for
    // instance, red is hidden by blue, and half white then gives (0.5, 0.5, 1).
    PixelImage image = Draw(frame);
    EXPECT_TRUE(Near(image.At(7, 80), {0, 1, 0, 1})) << "the last quad on top";
    EXPECT_TRUE(Near(image.At(22, 80), {0.5f, 0.5f, 1, 1}, 0.02f)) << "half-white over blue";
    EXPECT_TRUE(Near(image.At(45, 80), {0, 0, 1, 1})) << "the opaque panel hides the text";
    EXPECT_TRUE(Near(image.At(67, 80), {1, 0, 0, 1})) << "the text alone";
    EXPECT_TRUE(Near(image.At(82, 80), {0.5f, 0, 0, 1}, 0.02f)) << "half-black over the text";
}

// An Alpha8 texel scales the coverage of the quad's colour. The two texels stretch over 45 columns
// each, so at first the left half is solid and the right half lets the sky through.
TEST_F(RendererTest, AlphaTexturesTintWithTheQuadColourAndUpdateInPlace) {
    const std::uint8_t texels[2] = {255, 0};
    auto atlas = Texture::Create(2, 1, Texture::Format::Alpha8, texels, false);
    ASSERT_NE(atlas, nullptr);
    RenderFrame frame = Frame();
    UiQuad glyph;
    glyph.rect = {0, 0, 90, 160};
    glyph.color = {1, 0, 1, 1};
    glyph.texture = atlas.get();
    frame.ui.push_back(glyph);
    PixelImage image = Draw(frame);
    EXPECT_TRUE(Near(image.At(20, 80), {1, 0, 1, 1}));
    EXPECT_TRUE(Near(image.At(70, 80), kSky));

    const std::uint8_t half = 128;
    // Only the right texel is replaced, with 128 / 255, or about a half. The frame still points at
    // the same texture, so the next draw must show the change without a new quad.
    ASSERT_TRUE(atlas->Update(1, 0, 1, 1, &half));
    // Column 1 plus a width of 2 ends at 3 in a texture 2 wide. The update is refused as a whole,
    // and the draw below still finds the half value.
    EXPECT_FALSE(atlas->Update(1, 0, 2, 1, texels)) << "reaches outside";
    // Works out to (0.65, 0.25, 0.9), midway between the sky and the magenta glyph.
    Color expected{Lerp(kSky.r, 1, 0.5f), Lerp(kSky.g, 0, 0.5f), Lerp(kSky.b, 1, 0.5f), 1};
    EXPECT_TRUE(Near(Draw(frame).At(70, 80), expected, 0.02f));
}

// The quad's colour is left at its default, which must not tint the texture. The first four bytes
// are the upper texel, so red has to show in the top half of the picture.
TEST_F(RendererTest, RgbaTexturesShowTheirColoursTopRowFirst) {
    const std::uint8_t texels[8] = {255, 0, 0, 255, 0, 0, 255, 255};  // red above blue
    auto texture = Texture::Create(1, 2, Texture::Format::Rgba8, texels, false);
    ASSERT_NE(texture, nullptr);
    RenderFrame frame = Frame();
    UiQuad quad;
    quad.rect = {0, 0, 90, 160};
    quad.texture = texture.get();
    frame.ui.push_back(quad);
    PixelImage image = Draw(frame);
    EXPECT_TRUE(Near(image.At(45, 20), kRed));
    EXPECT_TRUE(Near(image.At(45, 140), {0, 0, 1, 1}));
}

// Counts pixels with a mean channel value above 0.25. This measures snow only on a dark
// background; kSky has a mean of about 0.53 and would count everywhere.
int BrightPixels(const PixelImage& image) {
    int n = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) n += Brightness(image.At(x, y)) > 0.25f;
    return n;
}

TEST_F(RendererTest, SnowThickensWithTheSpawnRateAndRepeatsForASeedAndTime) {
    RenderFrame frame = Frame(180, 320);
    frame.camera.clearColor = Color::Black();
    frame.snow.visible = true;
    frame.snow.time = 12.5f;
    frame.snow.spawnRate = 0;
    EXPECT_EQ(BrightPixels(Draw(frame)), 0);
    frame.snow.spawnRate = 30;
    int sparse = BrightPixels(Draw(frame));
    frame.snow.spawnRate = 6000;
    PixelImage dense = Draw(frame);
    // The sparse count has to be above zero, or the comparison below would hold for a single
    // bright pixel.
    EXPECT_GT(sparse, 0);
    // The rate is 200 times higher, but flakes overlap and differ in size on screen, so 20 times
    // the bright pixels is enough.
    EXPECT_GT(BrightPixels(dense), 20 * sparse);
    // Byte for byte equality means the flakes follow from the frame's values alone and nothing
    // carries over from one draw to the next.
    EXPECT_EQ(Draw(frame).rgba, dense.rgba) << "same seed and time";
    frame.snow.time += 0.5f;
    EXPECT_NE(Draw(frame).rgba, dense.rgba) << "flakes move";
    // 12.5 and 0.5 are exact in binary, so this returns to precisely the first time, and the seed
    // is the only thing left to make the next picture differ.
    frame.snow.time -= 0.5f;
    frame.snow.seed = 2;
    EXPECT_NE(Draw(frame).rgba, dense.rgba) << "another seed";
    frame.snow.visible = false;
    EXPECT_EQ(BrightPixels(Draw(frame)), 0) << "hidden";
}

TEST_F(RendererTest, SkyShadesFromTheFogAtTheHorizonToTheZenith) {
    RenderFrame frame = Frame();
    frame.sky = {true, {0.1f, 0.2f, 0.6f, 1}, 0};
    frame.fog.color = {0.8f, 0.8f, 0.7f, 1};
    // The horizon takes the fog's colour although this test never switches the fog on, and the
    // gradient replaces the clear colour.
    EXPECT_TRUE(Near(Draw(frame).At(45, 80), frame.fog.color, 0.02f)) << "looking at the horizon";
    // A pitch of -90 turns the view straight up, so the centre pixel shows the zenith colour alone
    // while the glow is 0.
    frame.camera.rotation = Quat::Euler(-90, 0, 0);
    EXPECT_TRUE(Near(Draw(frame).At(45, 80), frame.sky.zenith, 0.02f)) << "looking straight up";
    frame.sky.sunGlow = 1;
    frame.sun.intensity = 1;
    frame.sun.rotation = Quat::Euler(90, 0, 0);  // shining straight down, so it stands overhead
    EXPECT_GT(Brightness(Draw(frame).At(45, 80)), Brightness(frame.sky.zenith) + 0.3f) << "the sun glows";
}

// The sky goes in behind the finished samples; where a glow is brighter than white it must still blend
// with an edge before it as white would, not wash the edge out.
TEST_F(RendererTest, EdgesBeforeABlindingSkyKeepTheirBlend) {
    RenderFrame frame = Frame();
    frame.sky = {true, {0.1f, 0.2f, 0.6f, 1}, 6};
    frame.sun.intensity = 1;
    frame.sun.rotation = Quat::Euler(90, 0, 0);
    frame.camera.rotation = Quat::Euler(-90, 0, 0);
    // Seen from below, the turn of 30 degrees makes the box's edges run slantwise across the pixel
    // grid, so many pixels are partly covered. The shift to 0.45 brings one of those edges close
    // to the centre.
    Mat4 slanted = Mat4::TRS({0.45f, 4, 0}, Quat::Euler(0, 30, 0), Vec3::One());
    frame.items.push_back({redBox.get(), slanted, Color::White()});
    PixelImage image = Draw(frame);
    // A precondition: unless the sky here is at least white, the edge count below proves nothing.
    ASSERT_TRUE(Near(image.At(5, 80), Color::White(), 0.02f)) << "the sky round the sun is blinding";
    // Red has no green and white has all of it, so an edge pixel's green is the share of sky in
    // it. Half covered gives about 0.5; mixed with a sky several times brighter than white, it
    // would overflow to 1 and fall outside the range counted here.
    int halfway = 0;
    for (int y = 60; y < 100; ++y)
        for (int x = 30; x < 60; ++x)
            if (float g = image.At(x, y).g; g > 0.3f && g < 0.6f) ++halfway;
    EXPECT_GT(halfway, 3) << "the box's edge pixels lie between red and white";
}

TEST_F(RendererTest, BrokenShaderIsRefusedWithTheCompilersMessage) {
    // Keeps the expected error out of the test output; the echo is switched back on at the end.
    // Clearing the log makes sure that the last line read below comes from this shader.
    Log::SetEcho(false);
    Log::Clear();
    EXPECT_EQ(
        Shader::Create("broken", "void main() { gl_Position = vec4(0.0); }", "void main() { nonsense; }"),
        nullptr);
    ASSERT_FALSE(Log::Lines().empty());
    EXPECT_EQ(Log::Lines().back().level, Log::Level::Error);
    // The vertex source is valid, so the message has to name the fragment stage.
    EXPECT_NE(Log::Lines().back().text.find("shader broken fragment"), std::string::npos);
    EXPECT_EQ(Texture::Create(0, 4, Texture::Format::Rgba8, nullptr), nullptr);
    Log::SetEcho(true);
}

TEST_F(RendererTest, SceneIsDrawnAtMostTheLimitTallAndShownAtOutputSize) {
    RenderFrame frame = Frame(300, 1200);
    // Limits the drawn height to half of the output's 1200, which makes the scene 150 x 600. The
    // image read back keeps the full 300 x 1200, and its centre (150, 600) would lie outside the
    // smaller picture.
    frame.maxRenderHeight = 600;
    frame.items.push_back({redBox.get(), At({0, 0, 4}), Color::White()});
    PixelImage image = Draw(frame);
    EXPECT_EQ(renderer->sceneSize().width, 150);
    EXPECT_EQ(renderer->sceneSize().height, 600);
    ASSERT_EQ(image.width, 300);
    ASSERT_EQ(image.height, 1200);
    EXPECT_GT(image.At(150, 600).r, 0.5f);
    EXPECT_TRUE(Near(image.At(2, 2), kSky));
}

TEST_F(RendererTest, ScreenshotIsAPngOfTheFrame) {
    RenderFrame frame = Frame();
    frame.items.push_back({redBox.get(), At({0, 0, 4}), Color::White()});
    renderer->Render(frame);
    std::string path = (std::filesystem::temp_directory_path() / "yuki_render_screenshot_test.png").string();
    // A file left by an earlier run could otherwise pass for this one's screenshot.
    std::remove(path.c_str());
    ASSERT_TRUE(renderer->SaveScreenshot(path));
    auto png = ReadPng(path);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, 90);
    EXPECT_EQ(png->height, 160);
    // PNG loses nothing, so the file must match the kept frame to the byte, row order included.
    EXPECT_EQ(png->rgba, renderer->ReadPixels().rgba);
    std::remove(path.c_str());
    EXPECT_FALSE(renderer->SaveScreenshot("/nonexistent-dir/shot.png"));
}

TEST_F(RendererTest, AFrameDrawnStraightToTheWindowIsTheFrameItWouldKeep) {
    RenderFrame frame = Frame();
    frame.items.push_back({redBox.get(), At({0, 0, 4}), Color::White()});
    // The vignette and the UI quad are there so that the comparison also covers the steps after
    // the scene itself.
    frame.post.vignette.enabled = true;
    frame.post.vignette.intensity = 0.4f;
    frame.ui.push_back(UiQuad{});
    frame.ui.back().rect = {10, 10, 30, 20};
    frame.ui.back().color = {0, 1, 0, 1};
    PixelImage kept = Draw(frame);
    renderer->SetKeepsFrame(false);
    renderer->Render(frame);
    // The window's back buffer, read before the swap that would show it.
    std::vector<std::uint8_t> bottomUp(kept.rgba.size());
    // Framebuffer 0 is the window's own. OpenGL returns its rows from the bottom up, whereas a
    // PixelImage starts at the top.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, kept.width, kept.height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    std::size_t row = static_cast<std::size_t>(kept.width) * 4;
    for (int y = 0; y < kept.height; ++y) {
        // Picture row 0 is window row 159, and each row takes 90 * 4 = 360 bytes.
        const std::uint8_t* window = &bottomUp[static_cast<std::size_t>(kept.height - 1 - y) * row];
        const std::uint8_t* keptRow = &kept.rgba[static_cast<std::size_t>(y) * row];
        for (std::size_t i = 0; i < row; ++i)
            ASSERT_NEAR(window[i], keptRow[i], 1) << "row " << y << " byte " << i;
    }
    // With nothing kept, ReadPixels yields an image of width 0 and a screenshot reports failure.
    EXPECT_EQ(renderer->ReadPixels().width, 0);
    EXPECT_FALSE(
        renderer->SaveScreenshot((std::filesystem::temp_directory_path() / "yuki_unkept.png").string()));
    // A picture the game draws for itself is read back all the same, and the frames after it still go
    // straight to the window.
    EXPECT_EQ(renderer->RenderPicture(frame).rgba, kept.rgba);
    renderer->Render(frame);
    EXPECT_EQ(renderer->ReadPixels().width, 0);
}

// Goes straight to Open(true), because GlTest::SetUp would open the context without asking for
// OpenGL ES. TearDown is inherited unchanged.
class GlesRendererTest : public GlTest {
  protected:
    void SetUp() override { Open(true); }
};

TEST_F(GlesRendererTest, ShadersBuildAndDrawUnderOpenGlEs) {
    // ES is requested as a preference, so the test first makes sure that it really got an ES
    // context.
    ASSERT_TRUE(backend->isGles());
    Mesh box(MeshBuilder::Box({1, 1, 1}, kRed));
    RenderFrame frame;
    frame.width = 90;
    frame.height = 160;
    frame.camera.clearColor = kSky;
    frame.items.push_back({&box, Mat4::Translation({0, 0, 4}), Color::White()});
    // Snow, vignette, lift and gradient sky are all on together so that their shaders have to work
    // under ES in one frame.
    frame.snow = {true, 6000};
    frame.post.vignette = {true, 0.3f};
    frame.post.lift = {true, {0, 0, 0, -0.2f}};
    frame.sky.gradient = true;
    const std::uint8_t opaque = 255;
    auto atlas = Texture::Create(1, 1, Texture::Format::Alpha8, &opaque);
    ASSERT_NE(atlas, nullptr);
    UiQuad glyph;
    glyph.rect = {0, 0, 20, 20};
    glyph.color = {0, 1, 0, 1};
    glyph.texture = atlas.get();
    frame.ui.push_back(glyph);
    renderer->Render(frame);
    PixelImage image = renderer->ReadPixels();
    EXPECT_GT(image.At(45, 80).r, 0.3f);
    EXPECT_LT(image.At(45, 80).g, 0.1f);
    // The glyph sits where the vignette darkens most, yet it must be pure green: the UI is drawn
    // after the colour effects.
    EXPECT_TRUE(Near(image.At(10, 10), {0, 1, 0, 1}));
}

}  // namespace
}  // namespace yuki
