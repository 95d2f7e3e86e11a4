// A look test for the renderer: a snowy low-poly mountain at a given time of the clock.
//   yuki_render_demo [--minutes M] [--vignette V] [--frames N] [--screenshot out.png] [--width W --height H]
// In a window, Left/Right turn the view and Up/Down move the clock by 15 minutes; Escape ends.

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlBackend.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Renderer.h"

namespace yuki {
namespace {

constexpr float kLimitMinutes = 500;

struct Options {
    float minutes = 40;
    float vignette = 0.15f;  // 0.3 is the dark places' look
    int frames = 0;          // in a window: stop after this many (0: until closed)
    std::string screenshot;
    int width = 540;
    int height = 960;
};

float Hash2(int x, int z) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(z) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

float ValueNoise(float x, float z) {
    int ix = static_cast<int>(std::floor(x)), iz = static_cast<int>(std::floor(z));
    float fx = x - static_cast<float>(ix), fz = z - static_cast<float>(iz);
    float sx = fx * fx * (3 - 2 * fx), sz = fz * fz * (3 - 2 * fz);
    float a = Lerp(Hash2(ix, iz), Hash2(ix + 1, iz), sx);
    float b = Lerp(Hash2(ix, iz + 1), Hash2(ix + 1, iz + 1), sx);
    return Lerp(a, b, sz);
}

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
    return height * std::pow(std::max(0.0f, 1.0f - d), 1.5f);
}

// A valley where the player stands, with a tall ridged peak ahead and lower ones beside it.
float Ground(float x, float z) {
    float peaks = Peak(x, z, 10, 160, 105, 120) + Peak(x, z, -95, 115, 60, 75) + Peak(x, z, 105, 125, 70, 85);
    float ridged = 1.0f - std::fabs(2.0f * Fbm(x * 0.018f + 3.1f, z * 0.018f) - 1.0f);
    float valley = 0.0025f * x * x + 0.04f * std::max(z, 0.0f);
    float rough = 3.0f * (Fbm(x * 0.07f, z * 0.07f) - 0.5f);
    return peaks * (0.7f + 0.45f * ridged) + valley + rough;
}

MeshData PineTree() {
    MeshData tree;
    Color needles{0.16f, 0.30f, 0.26f, 1};
    Color snowy{0.80f, 0.86f, 0.92f, 1};
    tree.Append(MeshBuilder::Cylinder(0.18f, 1.2f, 6, {0.33f, 0.24f, 0.18f, 1}));
    const float tiers[3][3] = {{1.5f, 2.2f, 0.9f}, {1.15f, 1.9f, 2.0f}, {0.75f, 1.6f, 3.0f}};
    for (int i = 0; i < 3; ++i) {
        float radius = tiers[i][0], height = tiers[i][1], base = tiers[i][2];
        tree.Append(MeshBuilder::Cone(radius, height, 7, needles),
                    Mat4::TRS({0, base, 0}, Quat::Euler(0, 20.0f * i, 0), {1, 1, 1}));
        // A cap of snow lying on each tier.
        tree.Append(MeshBuilder::Cone(radius * 0.62f, height * 0.62f, 7, snowy),
                    Mat4::TRS({0, base + height * 0.4f, 0}, Quat::Euler(0, 20.0f * i + 10, 0), {1, 1, 1}));
    }
    return tree;
}

TerrainPalette SnowPalette() {
    TerrainPalette palette;
    palette.snow = {0.90f, 0.93f, 0.98f, 1};
    palette.rock = {0.36f, 0.37f, 0.42f, 1};
    return palette;
}

// Draw items point at the meshes, so a scene stays where it was made.
struct Scene {
    Mesh terrain{MeshBuilder::Terrain(Ground, {360, 360}, 120, 120, SnowPalette())};
    Mesh tree{PineTree()};
    Mesh rock{MeshBuilder::Rock(1.0f, 0.25f, 11, {0.45f, 0.45f, 0.5f, 1})};
    Mesh drift{MeshBuilder::Rock(1.0f, 0.12f, 5, {0.92f, 0.94f, 1.0f, 1})};
    std::vector<DrawItem> items;

    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
};

Scene::Scene() {
    Scene& scene = *this;
    scene.items.push_back({&scene.terrain, Mat4::Identity(), Color::White()});
    for (int i = 0; i < 260; ++i) {
        float x = (Hash2(i, 1) - 0.5f) * 120.0f;
        float z = -14.0f + Hash2(i, 2) * Hash2(i, 5) * 110.0f;
        if (std::fabs(x - 1.3f) < 2.0f + 0.1f * (z + 14.0f)) continue;  // keep the view along the valley open
        float s = 0.8f + Hash2(i, 3) * 0.9f;
        scene.items.push_back(
            {&scene.tree,
             Mat4::TRS({x, Ground(x, z) - 0.3f, z}, Quat::Euler(0, Hash2(i, 4) * 360, 0), {s, s, s}),
             Color::White()});
    }
    // Drifts of snow, flattened rocks, break up the open ground near the camera.
    for (Vec3 d :
         {Vec3{-3.5f, 0, -12.0f}, Vec3{4.0f, 0, -9.0f}, Vec3{-1.0f, 0, -4.0f}, Vec3{7.0f, 0, 2.0f}}) {
        scene.items.push_back({&scene.drift,
                               Mat4::TRS({d.x, Ground(d.x, d.z) - 0.15f, d.z}, Quat::Euler(0, d.z * 40, 0),
                                         {2.2f, 0.45f, 1.6f}),
                               Color::White()});
    }
    for (Vec3 r : {Vec3{-4.0f, 0, 10.0f}, Vec3{6.5f, 0, 16.0f}, Vec3{-2.5f, 0, 12.0f}}) {
        float s = r.x < -3 ? 1.6f : 0.9f;
        scene.items.push_back({&scene.rock,
                               Mat4::TRS({r.x, Ground(r.x, r.z) + 0.2f * s, r.z},
                                         Quat::Euler(10, r.z * 30, 0), {s * 1.3f, s, s}),
                               Color::White()});
    }
}

Color Mix(Color a, Color b, float t) { return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), 1}; }

// The look of a moment of the clock: sun angle, darkening and snow as the game drives them; the
// colours of the light and the sky follow the sun.
RenderFrame Frame(const Scene& scene, const Options& options, float yaw, float seconds) {
    float p = options.minutes / kLimitMinutes;
    RenderFrame frame;
    frame.width = options.width;
    frame.height = options.height;
    frame.camera.position = {1.3f, Ground(1.3f, -20) + 1.7f, -20};
    frame.camera.rotation = Quat::Euler(-4, yaw, 0);
    frame.camera.fieldOfView = 60;
    frame.camera.farClip = 360;
    frame.sun.rotation = Quat::Euler(70.0f * std::sin(kPi * p) - 10.0f, 200.0f * p - 120.0f, 0);
    float elevation = -(frame.sun.rotation * Vec3::Forward()).y;
    float high = Clamp01(elevation / 0.6f);
    float up = Clamp01((elevation + 0.02f) / 0.14f);  // the ground hides a sun under the horizon
    frame.sun.color = Mix({1.0f, 0.72f, 0.52f, 1}, {1.0f, 0.96f, 0.9f, 1}, high);
    frame.sun.intensity = (0.35f + 0.25f * high) * up;
    frame.ambient = Mix({0.47f, 0.51f, 0.66f, 1}, {0.52f, 0.57f, 0.68f, 1}, high);
    frame.fog = {true, Mix({0.62f, 0.64f, 0.76f, 1}, {0.80f, 0.85f, 0.93f, 1}, high), 1.4f};
    frame.camera.clearColor = frame.fog.color;
    frame.sky = {true, Mix({0.28f, 0.36f, 0.58f, 1}, {0.42f, 0.60f, 0.86f, 1}, high), 0.6f};
    frame.items = scene.items;
    frame.snow.visible = true;
    frame.snow.spawnRate = std::max(6000.0f * p * p * p, 300.0f);
    frame.snow.time = seconds;
    frame.post.vignette = {true, options.vignette};
    frame.post.lift = {true, {0, 0, 0, -0.5f * std::pow(p, 5.0f)}};
    return frame;
}

bool ParseOptions(int argc, char** argv, Options& options) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        bool hasValue = i + 1 < argc;
        if (arg == "--minutes" && hasValue)
            options.minutes = std::strtof(argv[++i], nullptr);
        else if (arg == "--frames" && hasValue)
            options.frames = std::atoi(argv[++i]);
        else if (arg == "--vignette" && hasValue)
            options.vignette = std::strtof(argv[++i], nullptr);
        else if (arg == "--screenshot" && hasValue)
            options.screenshot = argv[++i];
        else if (arg == "--width" && hasValue)
            options.width = std::atoi(argv[++i]);
        else if (arg == "--height" && hasValue)
            options.height = std::atoi(argv[++i]);
        else {
            std::fprintf(stderr,
                         "usage: yuki_render_demo [--minutes M] [--vignette V] [--screenshot out.png] "
                         "[--width W --height H]\n");
            return false;
        }
    }
    return options.width > 0 && options.height > 0;
}

// Applies one frame's keys; false when the demo should end.
bool HandleInput(const std::vector<InputEvent>& events, Options& options, float& yaw) {
    for (const InputEvent& e : events) {
        if (e.type == InputEvent::Type::Quit || (e.type == InputEvent::Type::Key && e.key == Key::Escape))
            return false;
        if (e.type != InputEvent::Type::Key) continue;
        if (e.key == Key::Left) yaw -= 90;
        if (e.key == Key::Right) yaw += 90;
        if (e.key == Key::Up) options.minutes = std::min(options.minutes + 15, kLimitMinutes);
        if (e.key == Key::Down) options.minutes = std::max(options.minutes - 15, 0.0f);
    }
    return true;
}

int Run(const Options& initial) {
    Options options = initial;
    SdlBackendOptions windowOptions;
    windowOptions.title = "yukiyama render demo";
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    // A screenshot alone needs no window on the screen.
    windowOptions.hidden = !options.screenshot.empty() && options.frames == 0;
    auto backend = SdlBackend::Create(windowOptions);
    if (!backend) return 1;
    auto renderer = Renderer::Create();
    if (!renderer) return 1;
    Scene scene;
    int frames = options.frames > 0 ? options.frames : options.screenshot.empty() ? -1 : 1;
    float yaw = 0, seconds = 10.0f;  // ten seconds in, the snow has filled the air
    for (int n = 0; n != frames; ++n) {
        std::vector<InputEvent> events;
        seconds += static_cast<float>(backend->BeginFrame(events));
        if (!HandleInput(events, options, yaw)) break;
        options.width = backend->drawableWidth();
        options.height = backend->drawableHeight();
        renderer->Render(Frame(scene, options, yaw, seconds));
        backend->EndFrame();
    }
    if (options.screenshot.empty()) return 0;
    return renderer->SaveScreenshot(options.screenshot) ? 0 : 1;
}

}  // namespace
}  // namespace yuki

int main(int argc, char** argv) {
    yuki::Options options;
    if (!yuki::ParseOptions(argc, argv, options)) return 2;
    return yuki::Run(options);
}
