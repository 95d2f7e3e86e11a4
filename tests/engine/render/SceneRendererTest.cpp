/*
 * Builds small scenes out of game objects and components, has a SceneRenderer turn the World into
 * a RenderFrame, and compares the frame's camera, lights, air, snow, meshes and UI with what the
 * components were given. The tests run on one fixture, which needs a GL context before the scene
 * renderer, and a World before the first object, since objects are created without being handed a
 * world. Only the UI test goes on to draw the frame and read the pixels back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/content/AssetFolder.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/font/Font.h"
#include "engine/font/GlyphAtlas.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneEnvironment.h"
#include "engine/render/SceneRenderer.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/VisualEffect.h"
#include "engine/scene/Volume.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/RenderTestSupport.h"

namespace yuki {
namespace {

void ExpectVec(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

class SceneRendererTest : public GlTest {
  protected:
    // An ASSERT in the base SetUp only returns from the function it stands in, so the failure has
    // to be asked for here; otherwise the scene renderer would be made without a GL context. Time
    // is static and would carry over from the test before.
    void SetUp() override {
        GlTest::SetUp();
        if (HasFatalFailure()) return;
        Time::Reset();
        world = std::make_unique<World>();
        scene = std::make_unique<SceneRenderer>(Font::OpenDefault(AssetFolder::Current().fonts()));
    }
    // The scene renderer keeps uploaded meshes and glyph pages, which are GL objects, so it has to
    // go before the base class closes the context.
    void TearDown() override {
        world.reset();
        scene.reset();
        GlTest::TearDown();
    }

    // The portrait size of 90 by 160 is also the UI test's canvas reference size, which makes one
    // canvas unit one pixel there.
    RenderFrame Build() { return scene->Build(*world, 90, 160); }

    GameObject& Object(const char* name, Vec3 position = {}) {
        GameObject& o = GameObject::Create(name);
        o.transform().localPosition = position;
        return o;
    }

    // Pins the widget by the parent's {0, 0} corner, so `r` comes out unchanged in the frame as
    // long as the canvas scale is 1: a y of 100 is a quad at y 100.
    GameObject& UiWidget(const char* name, GameObject& parent, Rect r) {
        GameObject& o = GameObject::Create(name, &parent);
        auto& rect = o.AddComponent<RectTransform>();
        rect.PinAt({0, 0}, r.position(), r.size());
        return o;
    }

    std::unique_ptr<World> world;
    std::unique_ptr<SceneRenderer> scene;
};

TEST_F(SceneRendererTest, MainCameraPlacesTheView) {
    GameObject& o = Object("Main Camera", {1, 2, 3});
    o.transform().localRotation = Quat::Euler(10, 20, 0);
    Camera& camera = o.AddComponent<Camera>();
    camera.fieldOfView = 45;
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 80;
    camera.backgroundColor = {0.1f, 0.2f, 0.3f, 1};
    RenderFrame frame = Build();
    ExpectVec(frame.camera.position, {1, 2, 3});
    // Directions are compared instead of quaternions, because q and -q are the same rotation.
    ExpectVec(frame.camera.Forward(), o.transform().forward());
    EXPECT_EQ(frame.camera.fieldOfView, 45);
    EXPECT_EQ(frame.camera.nearClip, 0.5f);
    EXPECT_EQ(frame.camera.farClip, 80);
    EXPECT_EQ(frame.camera.clearColor.b, 0.3f);
    EXPECT_EQ(frame.width, 90);
    EXPECT_EQ(frame.height, 160);
}

TEST_F(SceneRendererTest, LightsOfLiveObjectsBecomeSunAndPointLights) {
    GameObject& sunObject = Object("Sun");
    sunObject.transform().localRotation = Quat::Euler(40, 30, 0);
    Light& sun = sunObject.AddComponent<Light>();
    sun.type = Light::Type::Directional;
    sun.intensity = 0.7f;
    Light& torch = Object("Torch", {4, 1, 2}).AddComponent<Light>();
    torch.range = 5;
    torch.color = {1, 0.5f, 0.2f, 1};
    // Two ways for a light to be out: its object is inactive, or the component alone is disabled.
    // Neither may appear, which leaves the torch as the only point light; it never sets a type, so
    // it also shows that point is the default.
    Object("Hidden", {9, 9, 9}).AddComponent<Light>().gameObject().SetActive(false);
    Object("Off", {8, 8, 8}).AddComponent<Light>().SetEnabled(false);
    RenderFrame frame = Build();
    ExpectVec(frame.sun.rotation * Vec3::Forward(), sunObject.transform().forward());
    EXPECT_EQ(frame.sun.intensity, 0.7f);
    ASSERT_EQ(frame.pointLights.size(), 1u);
    ExpectVec(frame.pointLights[0].position, {4, 1, 2});
    EXPECT_EQ(frame.pointLights[0].range, 5);
    EXPECT_EQ(frame.pointLights[0].color.g, 0.5f);
    sunObject.SetActive(false);
    EXPECT_EQ(Build().sun.intensity, 0) << "no sun without a live directional light";
}

TEST_F(SceneRendererTest, EnvironmentAndVolumeSetAirAndPostProcessing) {
    auto& environment = Object("Environment").AddComponent<SceneEnvironment>();
    environment.ambient = {0.2f, 0.3f, 0.4f, 1};
    environment.fog = {true, {0.5f, 0.5f, 0.6f, 1}, 2};
    environment.sky = {true, {0.1f, 0.2f, 0.9f, 1}, 0.5f};
    Volume& volume = Object("Volume").AddComponent<Volume>();
    volume.profile->vignette = std::make_unique<Vignette>();
    volume.profile->vignette->intensity = 0.3f;
    volume.profile->liftGammaGain = std::make_unique<LiftGammaGain>();
    volume.profile->liftGammaGain->lift = {0, 0, 0, -0.4f};
    RenderFrame frame = Build();
    EXPECT_EQ(frame.ambient.g, 0.3f);
    EXPECT_TRUE(frame.fog.enabled);
    EXPECT_EQ(frame.fog.density, 2);
    EXPECT_TRUE(frame.sky.gradient);
    EXPECT_EQ(frame.sky.zenith.b, 0.9f);
    EXPECT_TRUE(frame.post.vignette.enabled);
    EXPECT_EQ(frame.post.vignette.intensity, 0.3f);
    EXPECT_TRUE(frame.post.lift.enabled);
    EXPECT_EQ(frame.post.lift.lift.w, -0.4f);

    volume.profile->vignette->active = false;
    EXPECT_FALSE(Build().post.vignette.enabled) << "a switched-off override";
    volume.gameObject().SetActive(false);
    environment.gameObject().SetActive(false);
    frame = Build();
    EXPECT_FALSE(frame.post.lift.enabled) << "an inactive volume";
    EXPECT_FALSE(frame.fog.enabled) << "an inactive environment";
}

TEST_F(SceneRendererTest, SnowFollowsTheNamedEffectWhileItsObjectIsActive) {
    VisualEffect& other = Object("Sparks").AddComponent<VisualEffect>();
    other.SetFloat("Spawn Rate", 99);
    // The spawn rate of 99 is set on an object of another name, and the snow stays invisible: the
    // object's name decides, not the parameter.
    EXPECT_FALSE(Build().snow.visible) << "only the snow's effect counts";
    VisualEffect& snow = Object("Snow").AddComponent<VisualEffect>();
    snow.SetFloat("Spawn Rate", 2500);
    // The step moves the effect's clock from 0 to 0.5, which the frame passes on as the snow's
    // time.
    world->Step(0.5);
    RenderFrame frame = Build();
    EXPECT_TRUE(frame.snow.visible);
    EXPECT_EQ(frame.snow.spawnRate, 2500);
    EXPECT_NEAR(frame.snow.time, 0.5f, 1e-6f);
    snow.gameObject().SetActive(false);
    EXPECT_FALSE(Build().snow.visible);
}

// A storm's snow over the day's: both are snow, and the thicker of the active ones falls.
TEST_F(SceneRendererTest, TheThickestActiveSnowFalls) {
    VisualEffect& day = Object("Snow").AddComponent<VisualEffect>();
    day.SetFloat("Spawn Rate", 300);
    VisualEffect& storm = Object("Snow").AddComponent<VisualEffect>();
    storm.SetFloat("Spawn Rate", 12000);
    EXPECT_EQ(Build().snow.spawnRate, 12000);
    storm.gameObject().SetActive(false);
    EXPECT_EQ(Build().snow.spawnRate, 300);
    storm.gameObject().SetActive(true);
    day.gameObject().SetActive(false);
    EXPECT_EQ(Build().snow.spawnRate, 12000);
}

// Five renderers are in the world and two may draw: the others are inactive, disabled or without a
// mesh. Both items point at the same upload since they share the same MeshData.
TEST_F(SceneRendererTest, MeshRenderersOfLiveObjectsShareOneUploadUntilTheDataGoes) {
    auto box = std::make_shared<MeshData>(MeshBuilder::Box({1, 1, 1}));
    GameObject& a = Object("A", {1, 0, 0});
    a.AddComponent<MeshRenderer>().mesh = box;
    GameObject& b = Object("B", {0, 0, 5});
    auto& tinted = b.AddComponent<MeshRenderer>();
    tinted.mesh = box;
    tinted.tint = {1, 0, 0, 0.5f};
    GameObject& hidden = Object("Hidden");
    hidden.AddComponent<MeshRenderer>().mesh = box;
    hidden.SetActive(false);
    Object("Off").AddComponent<MeshRenderer>().mesh = box;
    world->Find("Off")->GetComponent<MeshRenderer>()->SetEnabled(false);
    Object("Empty").AddComponent<MeshRenderer>();

    RenderFrame frame = Build();
    ASSERT_EQ(frame.items.size(), 2u);
    EXPECT_EQ(frame.items[0].mesh, frame.items[1].mesh);
    // Matrices are column-major, so elements 12 and 14 are the x and z of the translation: 1 from
    // A's {1, 0, 0} and 5 from B's {0, 0, 5}.
    EXPECT_EQ(frame.items[0].model.m[12], 1);
    EXPECT_EQ(frame.items[1].model.m[14], 5);
    EXPECT_EQ(frame.items[1].tint.a, 0.5f);
    EXPECT_EQ(scene->meshes().size(), 1u);

    // The hidden and the disabled renderer own the data too. The upload can only go once all four
    // have let go and the local `box` with them; the next Build then finds no owner left and drops
    // it.
    for (const char* name : {"A", "B", "Hidden", "Off"})
        world->Find(name)->GetComponent<MeshRenderer>()->mesh.reset();
    box.reset();
    EXPECT_TRUE(Build().items.empty());
    EXPECT_EQ(scene->meshes().size(), 0u) << "the upload goes with the data";
}

TEST_F(SceneRendererTest, AMeshOnlyTheGpuNeedsLetsItsVerticesGoOnceUploadedAndStillDraws) {
    auto tile = std::make_shared<MeshData>(MeshBuilder::Box({1, 1, 1}));
    auto kept = std::make_shared<MeshData>(MeshBuilder::Box({1, 1, 1}));
    auto& dropping = Object("Tile", {0, 0, 5}).AddComponent<MeshRenderer>();
    dropping.mesh = tile;
    dropping.dropVerticesOnceUploaded = true;
    Object("Kept", {1, 0, 5}).AddComponent<MeshRenderer>().mesh = kept;
    std::size_t vertices = kept->vertices.size();

    // The first frame uploads and lets the vertices go; the second has to find that upload again
    // although the data is now empty.
    for (int frame = 0; frame < 2; ++frame) {
        RenderFrame built = Build();
        ASSERT_EQ(built.items.size(), 2u) << "frame " << frame;
        EXPECT_EQ(built.items[0].mesh->vertexCount(), static_cast<int>(vertices)) << "frame " << frame;
    }
    EXPECT_TRUE(tile->vertices.empty());
    // Clearing a vector leaves its capacity, so only a capacity of 0 shows that the allocation was
    // released.
    EXPECT_EQ(tile->vertices.capacity(), 0u) << "the memory itself is given back";
    EXPECT_EQ(kept->vertices.size(), vertices);
}

// Counts the nearly white pixels in `r`, which has to lie inside the image. The far edges are left
// out: {5, 10, 40, 40} covers x 5 to 44 and y 10 to 49. The panel's pure blue has a brightness of
// 1/3, well under 0.9, so it is not counted as ink.
int InkIn(const PixelImage& image, Rect r) {
    int ink = 0;
    for (int y = static_cast<int>(r.y); y < r.yMax(); ++y)
        for (int x = static_cast<int>(r.x); x < r.xMax(); ++x) ink += Brightness(image.At(x, y)) > 0.9f;
    return ink;
}

// Images and texts of a canvas reach the frame as quads in window pixels; text as glyphs of atlas pages
// that follow the atlas as it grows.
TEST_F(SceneRendererTest, UiBecomesQuadsWithGlyphsFromTheAtlasPages) {
    GameObject& canvas = Object("Canvas");
    canvas.AddComponent<Canvas>().referenceSize = {90, 160};
    canvas.AddComponent<RectTransform>();
    UiWidget("Panel", canvas, {0, 100, 90, 60}).AddComponent<Image>().color = {0, 0, 1, 1};
    Text& text = UiWidget("Label", canvas, {5, 10, 85, 40}).AddComponent<Text>();
    text.text = "雪";
    text.fontSize = 24;
    RenderFrame frame = Build();
    ASSERT_GE(frame.ui.size(), 2u);
    EXPECT_EQ(frame.ui[0].texture, nullptr);
    EXPECT_EQ(frame.ui[0].rect.y, 100);
    EXPECT_EQ(frame.ui[0].rect.height, 60);
    const Texture* page = frame.ui[1].texture;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->pixelFormat(), Texture::Format::Alpha8);
    renderer->Render(frame);
    EXPECT_GT(InkIn(renderer->ReadPixels(), {5, 10, 40, 40}), 20);

    // A second glyph lands on the same page after it was uploaded: only the changed part is sent.
    text.text = "雪山";
    frame = Build();
    ASSERT_EQ(frame.ui.size(), 3u);
    EXPECT_EQ(frame.ui[2].texture, page);
    renderer->Render(frame);
    PixelImage image = renderer->ReadPixels();
    Rect second{frame.ui[2].rect.x, frame.ui[2].rect.y, frame.ui[2].rect.width, frame.ui[2].rect.height};
    EXPECT_GT(InkIn(image, second), 20) << "the new glyph drew";
}

}  // namespace
}  // namespace yuki
