#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Camera.h"

namespace yuki {

class Mesh;
class Texture;

// The sun shines along its rotation's +Z, like a directional light in Unity.
struct SunLight {
    Quat rotation = Quat::Euler(50, -30, 0);
    Color color{1.0f, 0.96f, 0.9f, 1.0f};
    float intensity = 1.0f;
};

struct PointLight {
    Vec3 position;
    Color color = Color::White();
    float range = 10.0f;  // no light at all beyond this distance
    float intensity = 1.0f;
};

// Fog thickens with distance and is complete at the camera's far clip. `density` 0 thickens evenly with
// distance; larger values (2 to 6 look natural) bring more of it close to the camera.
struct FogSettings {
    bool enabled = false;
    Color color{0.75f, 0.8f, 0.88f, 1.0f};
    float density = 0.0f;
};

// A sky shading from the horizon (the fog colour, so far things melt into it) up to the zenith,
// with a glow around the sun. Without it the camera's clear colour fills the background.
struct SkySettings {
    bool gradient = false;
    Color zenith{0.45f, 0.58f, 0.78f, 1.0f};
    float sunGlow = 0.0f;
};

// A tint with alpha below 1 makes the item see-through: it is drawn after the opaque ones.
struct DrawItem {
    const Mesh* mesh = nullptr;
    Mat4 model;
    Color tint = Color::White();
    float glow = 0.0f;  // 0 lit and hazed as usual, 1 its own colour: something that gives light
};

// Falling snow in a box that travels with the camera. The number of flakes is spawnRate x lifetime, as
// for an emitter in its steady state; `time` moves them, so the same seed and time give the same picture.
struct SnowSettings {
    bool visible = false;
    float spawnRate = 0.0f;  // flakes a second
    float lifetime = 4.0f;   // seconds a flake lives
    float time = 0.0f;
    std::uint32_t seed = 1;
    Vec3 area{24.0f, 14.0f, 24.0f};
    float fallSpeed = 1.2f;
    Vec3 wind{0.35f, 0.0f, 0.15f};
    float flakeSize = 0.04f;  // half the width of a flake, metres
    Color color{1.0f, 1.0f, 1.0f, 0.9f};
};

struct VignetteSettings {
    bool enabled = false;
    float intensity = 0.0f;
    float smoothness = 0.2f;
    Color color = Color::Black();
};

// Lift/gamma/gain's lift: xyz shift the colour balance of the shadows, w moves every channel; a negative
// w darkens the picture.
struct LiftSettings {
    bool enabled = false;
    Vec4 lift;
};

// A full-screen colour over everything, UI included; the fader's cover.
struct FadeSettings {
    Color color = Color::Black();
    float alpha = 0.0f;
};

struct PostSettings {
    VignetteSettings vignette;
    LiftSettings lift;
    FadeSettings fade;
};

// Rectangles of the UI layer, in UI units with the origin at the top left.
struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;
};

// A textured, coloured rectangle. Without a texture it is flat colour; uv (0, 0) is the texture's first row.
struct UiQuad {
    UiRect rect;
    UiRect uv{0, 0, 1, 1};
    Color color = Color::White();
    const Texture* texture = nullptr;
    bool clip = false;
    UiRect clipRect;
};

// Everything one frame shows, as plain data.
struct RenderFrame {
    int width = 540;  // output size in pixels (the window's drawable)
    int height = 960;
    int maxRenderHeight =
        0;  // the 3D picture is drawn at most this tall (0: the output's height), then scaled
    int msaaSamples = 4;
    Vec2 uiSize;  // the UI units that span the output; zero means output pixels
    RenderCamera camera;
    SkySettings sky;
    SunLight sun;
    Color ambient{0.45f, 0.5f, 0.6f, 1.0f};
    FogSettings fog;
    std::vector<PointLight> pointLights;  // the first kMaxPointLights are used
    std::vector<DrawItem> items;
    SnowSettings snow;
    PostSettings post;
    std::vector<UiQuad> ui;  // drawn last, in order, blended

    static constexpr int kMaxPointLights = 8;
};

}  // namespace yuki
