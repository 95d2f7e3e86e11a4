/*
 * Builds a snowy valley with a camera, lights, a rock that can be tapped and a small interface,
 * all from code. LoadTestScene registers the builder under the scene's name and loads it at once.
 * The land's height is a pure function of x and z, so the builders for camera, trees, rock and
 * lantern each ask it where the ground is, without needing the terrain to exist first. Scatter
 * comes from a fixed hash and not from a random generator, so the scene is the same on every run.
 */
#include "tools/shots/TestScene.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/TapHandler.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneEnvironment.h"
#include "engine/scene/AudioSource.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "engine/scene/VisualEffect.h"
#include "engine/scene/Volume.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace yuki {

namespace {

// Mixes two whole numbers into a repeatable value from 0 to 1, both ends included. The casts to
// unsigned make negative coordinates and the overflow of the products well defined.
float Hash2(int x, int z) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(z) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

float ValueNoise(float x, float z) {
    // floor, unlike a plain cast, rounds down below zero too: x = -0.25 gives cell -1 and fraction
    // 0.75, so the noise runs on smoothly across the axes.
    int ix = static_cast<int>(std::floor(x)), iz = static_cast<int>(std::floor(z));
    float fx = x - static_cast<float>(ix), fz = z - static_cast<float>(iz);
    // Eases the fraction so that the slope is zero at the cell borders and no crease shows there:
    // 0.25 becomes 0.156, 0.5 stays 0.5.
    float sx = fx * fx * (3 - 2 * fx), sz = fz * fz * (3 - 2 * fz);
    float a = Lerp(Hash2(ix, iz), Hash2(ix + 1, iz), sx);
    float b = Lerp(Hash2(ix, iz + 1), Hash2(ix + 1, iz + 1), sx);
    return Lerp(a, b, sz);
}

// Adds four layers of noise, each half as strong and about twice as fine as the last. The
// strengths 1 + 0.5 + 0.25 + 0.125 make 1.875, so the division brings the sum back to 0 to 1;
// another number of layers needs another divisor.
float Fbm(float x, float z) {
    float sum = 0, amplitude = 1, scale = 1;
    for (int i = 0; i < 4; ++i) {
        sum += amplitude * ValueNoise(x * scale, z * scale);
        amplitude *= 0.5f;
        scale *= 2.03f;
    }
    return sum / 1.875f;
}

float Peak(float x, float z, float cx, float cz, float height, float radius) {
    float d = std::sqrt((x - cx) * (x - cx) + (z - cz) * (z - cz)) / radius;
    // At half the radius the height is 0.5 to the power 1.5, about 0.35 of the full one. Beyond
    // the radius the max gives 0; a negative base with this exponent would give NaN.
    return height * std::pow(std::max(0.0f, 1.0f - d), 1.5f);
}

// A valley to stand in, a tall ridged peak ahead and lower ones beside it.
float Ground(float x, float z) {
    float peaks = Peak(x, z, 10, 160, 105, 120) + Peak(x, z, -95, 115, 60, 75) + Peak(x, z, 105, 125, 70, 85);
    // Folds the noise at its middle: 0.5 gives 1, while 0 and 1 give 0, which turns smooth hills
    // into sharp ridges. It only scales the peaks, by 0.7 to 1.15, so the valley floor has no
    // ridges.
    float ridged = 1.0f - std::fabs(2.0f * Fbm(x * 0.018f + 3.1f, z * 0.018f) - 1.0f);
    // The sides rise with the square of x, 4 at x = 40, and the floor climbs gently ahead, 4 at z
    // = 100, but stays level behind z = 0.
    float valley = 0.0025f * x * x + 0.04f * std::max(z, 0.0f);
    float rough = 3.0f * (Fbm(x * 0.07f, z * 0.07f) - 0.5f);
    return peaks * (0.7f + 0.45f * ridged) + valley + rough;
}

// Two tiers of needles, each with a cap of snow lying on it: few faces, as the far view has many trees.
MeshData PineTree() {
    MeshData tree;
    Color needles{0.16f, 0.30f, 0.26f, 1};
    Color snowy{0.80f, 0.86f, 0.92f, 1};
    tree.Append(MeshBuilder::Cylinder(0.2f, 1.2f, 5, {0.33f, 0.24f, 0.18f, 1}));
    // Each tier is radius, height and the height at which it starts; the second starts at 2.4,
    // below the first one's top at 0.9 + 2.6 = 3.5, so no gap shows.
    const float tiers[2][3] = {{1.5f, 2.6f, 0.9f}, {1.0f, 2.2f, 2.4f}};
    for (int i = 0; i < 2; ++i) {
        float radius = tiers[i][0], height = tiers[i][1], base = tiers[i][2];
        tree.Append(MeshBuilder::Cone(radius, height, 6, needles),
                    Mat4::TRS({0, base, 0}, Quat::Euler(0, 25.0f * i, 0), {1, 1, 1}));
        // At 0.4 of its height a cone has narrowed to 0.6 of its radius. The cap starts there with
        // 0.62, just wide enough to lie outside the needles, and ends at 1.02 of the height, over
        // the tip.
        tree.Append(MeshBuilder::Cone(radius * 0.62f, height * 0.62f, 6, snowy),
                    Mat4::TRS({0, base + height * 0.4f, 0}, Quat::Euler(0, 25.0f * i + 15, 0), {1, 1, 1}));
    }
    return tree;
}

// The mesh is shared, not copied, so hundreds of objects can show one. The reference returned lets
// the caller add more components.
GameObject& Shape(const char* name, const std::shared_ptr<MeshData>& mesh, Vec3 position, Quat rotation,
                  Vec3 scale, GameObject* parent = nullptr) {
    GameObject& object = GameObject::Create(name, parent);
    object.transform().localPosition = position;
    object.transform().localRotation = rotation;
    object.transform().localScale = scale;
    object.AddComponent<MeshRenderer>().mesh = mesh;
    return object;
}

// A tap on the rock switches the lantern beside it, with a thud.
class LanternSwitch : public ComponentOf<LanternSwitch>, public TapHandler {
  public:
    // Not owned; set by BuildRockAndLantern. While it is null, a tap only makes the sound.
    Light* lantern = nullptr;
    void OnTap() override {
        if (lantern) lantern->SetEnabled(!lantern->enabled());
        if (auto* sound = gameObject().GetComponent<AudioSource>()) sound->PlayOneShot("dig");
    }
};

void BuildLand() {
    TerrainPalette palette;
    palette.snow = {0.90f, 0.93f, 0.98f, 1};
    palette.rock = {0.36f, 0.37f, 0.42f, 1};
    // In pieces, so the renderer skips the ground that is out of view.
    constexpr int kPieces = 8;
    // 360 / 8 / 11 gives cells of about 4.1.
    constexpr int kCells = 11;  // a piece's cells along each side, about 4 m
    constexpr float kSpan = 360, kPiece = kSpan / kPieces;
    GameObject& terrain = GameObject::Create("Terrain");
    for (int row = 0; row < kPieces; ++row) {
        for (int column = 0; column < kPieces; ++column) {
            // The pieces' centres run from -157.5 to 157.5 on both axes, so the land covers -180
            // to 180.
            Vec3 centre{(column + 0.5f) * kPiece - kSpan / 2, 0, (row + 0.5f) * kPiece - kSpan / 2};
            // Heights are asked for in the piece's own coordinates; adding the centre makes
            // neighbouring pieces sample the same ground along their shared edge, so they meet
            // without a step. The centre is captured by value because it changes with each piece.
            auto height = [centre](float x, float z) { return Ground(x + centre.x, z + centre.z); };
            auto piece = std::make_shared<MeshData>(
                MeshBuilder::Terrain(height, {kPiece, kPiece}, kCells, kCells, palette));
            Shape("Ground", piece, centre, {}, Vec3::One(), &terrain);
        }
    }

    // One tree each, so the renderer skips those out of view.
    auto tree = std::make_shared<MeshData>(PineTree());
    GameObject& forest = GameObject::Create("Forest");
    for (int i = 0; i < 260; ++i) {
        // The second argument of Hash2 picks a separate series for each property, so place, size
        // and turn do not follow one another.
        float x = (Hash2(i, 1) - 0.5f) * 120.0f;
        // The product of two values leans towards 0, which crowds the trees near the viewer: on
        // average 0.25 * 110 - 14, about 13, in a range from -14 to 96.
        float z = -14.0f + Hash2(i, 2) * Hash2(i, 5) * 110.0f;
        // The open strip is centred on the camera's x of 1.3 and widens with distance: 2 to each
        // side at z = -14, 12 at z = 86. Skipped trees are not replaced, so fewer than 260 stand.
        if (std::fabs(x - 1.3f) < 2.0f + 0.1f * (z + 14.0f)) continue;  // keep the view along the valley open
        float s = 0.8f + Hash2(i, 3) * 0.9f;
        // Sunk by 0.3 so that the trunk's foot does not hang in the air on a slope.
        Shape("Tree", tree, {x, Ground(x, z) - 0.3f, z}, Quat::Euler(0, Hash2(i, 4) * 360, 0), {s, s, s},
              &forest);
    }
    auto drift = std::make_shared<MeshData>(MeshBuilder::Rock(1.0f, 0.12f, 5, {0.92f, 0.94f, 1.0f, 1}));
    for (Vec3 d : {Vec3{-3.5f, 0, -12.0f}, Vec3{4.0f, 0, -9.0f}, Vec3{-1.0f, 0, -4.0f}, Vec3{7.0f, 0, 2.0f}})
        Shape("Drift", drift, {d.x, Ground(d.x, d.z) - 0.15f, d.z}, Quat::Euler(0, d.z * 40, 0),
              {2.2f, 0.45f, 1.6f});
}

void BuildRockAndLantern() {
    auto rockMesh = std::make_shared<MeshData>(MeshBuilder::Rock(1.0f, 0.25f, 11, {0.45f, 0.45f, 0.5f, 1}));
    Vec3 at{-1.2f, 0, -11.0f};
    GameObject& rock = Shape(test_scene::kRock, rockMesh, {at.x, Ground(at.x, at.z) + 0.3f, at.z},
                             Quat::Euler(10, 30, 0), {1.1f, 0.8f, 0.9f});
    // A side of 2 spans the rock mesh's radius of 1 in both directions.
    rock.AddComponent<BoxCollider>().size = {2, 2, 2};
    rock.AddComponent<AudioSource>();

    GameObject& lanternObject = GameObject::Create(test_scene::kLantern);
    // The lantern is an object of its own, not a child of the rock, so its place is worked out
    // from the rock's and does not follow if the rock is moved later.
    lanternObject.transform().localPosition = {at.x + 1.2f, Ground(at.x, at.z) + 1.2f, at.z - 1.0f};
    Light& lantern = lanternObject.AddComponent<Light>();
    lantern.type = Light::Type::Point;
    lantern.color = {1.0f, 0.62f, 0.3f, 1};
    lantern.intensity = 1.2f;
    lantern.range = 6;
    // The switch keeps a bare pointer, so the lantern must last as long as the rock can be tapped.
    rock.AddComponent<LanternSwitch>().lantern = &lantern;
}

void BuildSkyAndAir() {
    GameObject& cameraObject = GameObject::Create("Main Camera");
    cameraObject.transform().localPosition = {1.3f, Ground(1.3f, -20) + 1.7f, -20};
    cameraObject.transform().localRotation = Quat::Euler(-4, 0, 0);
    Camera& camera = cameraObject.AddComponent<Camera>();
    // From the camera, the farthest corner of the land is about 270 away, so this plane cuts none
    // of it off.
    camera.farClipPlane = 360;
    Color fog{0.80f, 0.85f, 0.93f, 1};
    // The background has the fog's colour, so change both together through this one value.
    camera.backgroundColor = fog;

    GameObject& sunObject = GameObject::Create("Sun");
    sunObject.transform().localRotation = Quat::Euler(38, -50, 0);
    Light& sun = sunObject.AddComponent<Light>();
    sun.type = Light::Type::Directional;
    sun.color = {1.0f, 0.95f, 0.86f, 1};
    sun.intensity = 0.58f;

    auto& environment = GameObject::Create("Environment").AddComponent<SceneEnvironment>();
    environment.ambient = {0.52f, 0.57f, 0.68f, 1};
    environment.fog = {true, fog, 1.4f};
    environment.sky = {true, {0.42f, 0.60f, 0.86f, 1}, 0.6f};

    GameObject::Create("Snow").AddComponent<VisualEffect>().SetFloat("Spawn Rate", 6000);

    Volume& volume = GameObject::Create("Global Volume").AddComponent<Volume>();
    volume.profile->vignette = std::make_unique<Vignette>();
    volume.profile->vignette->intensity = 0.15f;
    volume.profile->liftGammaGain = std::make_unique<LiftGammaGain>();
    volume.profile->liftGammaGain->lift = {0, 0, 0.02f, 0};
}

// The offset counts from the anchor, so its sign must lead inwards: 90 from the edge at 0 for the
// banner, -170 from the edge at 1 for the button.
GameObject& Widget(const char* name, GameObject& parent, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& object = GameObject::Create(name, &parent);
    object.AddComponent<RectTransform>().PinAt(anchor, position, size);
    return object;
}

Text& Label(GameObject& object, const std::string& text, float size) {
    Text& label = object.AddComponent<Text>();
    label.text = text;
    label.fontSize = size;
    label.alignment = TextAnchor::MiddleCenter;
    return label;
}

void BuildInterface() {
    GameObject& canvasObject = GameObject::Create("Canvas");
    canvasObject.AddComponent<Canvas>();
    canvasObject.AddComponent<RectTransform>();

    GameObject& banner = Widget("Banner", canvasObject, {0.5f, 0}, {0, 90}, {1000, 150});
    banner.AddComponent<Image>().color = {0.08f, 0.10f, 0.18f, 0.55f};
    GameObject& title = Widget("Title", banner, {0.5f, 0.5f}, {}, {980, 150});
    Label(title, test_scene::kTitleText, 52).color = {1, 1, 1, 1};

    GameObject& buttonObject = Widget("Button", canvasObject, {0.5f, 1}, {0, -170}, {560, 170});
    buttonObject.AddComponent<Image>().color = {0.93f, 0.48f, 0.22f, 1};
    Button& button = buttonObject.AddComponent<Button>();
    AudioSource& click = buttonObject.AddComponent<AudioSource>();
    GameObject& labelObject = Widget("Label", buttonObject, {0.5f, 0.5f}, {}, {540, 170});
    Text& label = Label(labelObject, "タップ ♪", 64);
    // The count must outlive this function and is shared with the listener. The other two captures
    // refer to the components themselves, which must live as long as the button can be tapped.
    auto taps = std::make_shared<int>(0);
    button.AddListener([&click, &label, taps] {
        ++*taps;
        label.text = "タップ ♪ × " + std::to_string(*taps);
        click.PlayOneShot("button");
    });
}

}  // namespace

void BuildTestScene() {
    BuildSkyAndAir();
    BuildLand();
    BuildRockAndLantern();
    BuildInterface();
}

void LoadTestScene(World& world) {
    // The scene is loaded by name, so it has to be registered first.
    world.RegisterScene(test_scene::kName, BuildTestScene);
    world.LoadSceneNow(test_scene::kName);
}

}  // namespace yuki
