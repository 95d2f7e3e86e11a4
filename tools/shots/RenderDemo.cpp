// A look test for the renderer: the windowed game's test scene, a snowy low-poly valley, at a given
// time of the clock.
//   yuki_render_demo [--minutes M] [--vignette V] [--frames N] [--screenshot out.png] [--width W --height H]
// In a window, Left/Right turn the view and Up/Down move the clock by 15 minutes; Escape ends.

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "tools/shots/Shot.h"
#include "tools/shots/TestScene.h"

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

Color Mix(Color a, Color b, float t) { return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), 1}; }

// The look of a moment of the clock over the test scene's frame: sun angle, darkening and snow as the
// game drives them; the colours of the light and the sky follow the sun.
void ClockLook(RenderFrame& frame, const Options& options, float yaw, float seconds) {
    float p = options.minutes / kLimitMinutes;
    frame.camera.rotation = Quat::Euler(-4, yaw, 0);
    frame.camera.fieldOfView = 60;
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
    frame.snow.visible = true;
    frame.snow.spawnRate = std::max(6000.0f * p * p * p, 300.0f);
    frame.snow.time = seconds;
    frame.post.vignette = {true, options.vignette};
    frame.post.lift = {true, {0, 0, 0, -0.5f * std::pow(p, 5.0f)}};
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
    shots::Shot shot;
    // A screenshot alone needs no window on the screen.
    if (!shot.Open({{static_cast<float>(options.width), static_cast<float>(options.height)},
                    !options.screenshot.empty() && options.frames == 0,
                    "yukiyama render demo"}))
        return 1;
    World world;
    LoadTestScene(world);
    int frames = options.frames > 0 ? options.frames : options.screenshot.empty() ? -1 : 1;
    float yaw = 0, seconds = 10.0f;  // ten seconds in, the snow has filled the air
    for (int n = 0; n != frames; ++n) {
        std::vector<InputEvent> events;
        seconds += static_cast<float>(shot.Backend().BeginFrame(events));
        if (!HandleInput(events, options, yaw)) break;
        shot.frame.width = shot.Backend().drawableWidth();
        shot.frame.height = shot.Backend().drawableHeight();
        shot.TakeScene(world);
        ClockLook(shot.frame, options, yaw, seconds);
        shot.Gl().Render(shot.frame);
        shot.Backend().EndFrame();
    }
    if (options.screenshot.empty()) return 0;
    return shot.Gl().SaveScreenshot(options.screenshot) ? 0 : 1;
}

}  // namespace
}  // namespace yuki

int main(int argc, char** argv) {
    yuki::Options options;
    if (!yuki::ParseOptions(argc, argv, options)) return 2;
    return yuki::Run(options);
}
