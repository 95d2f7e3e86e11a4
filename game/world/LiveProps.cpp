/*
 * Builds the props that move by themselves, a fire and a sun, and animates them. Parts turns a
 * kind into a list of meshes with place, glow and role; BuildLiveProp makes child objects from it
 * and hands the flames and light to a FireFlicker or the disc to a SunDisc, while LivePropMesh
 * merges the same list into one still mesh. From then on FireFlicker runs on its own elapsed time,
 * and SunDisc takes height and colour from the clock's share of the day.
 */
#include "game/world/LiveProps.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/Time.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Light.h"
#include "game/foundation/Constants.h"
#include "game/world/TimeController.h"

namespace yuki {
namespace {

const Color kLog{0.40f, 0.27f, 0.16f, 1};
const Color kCharred{0.16f, 0.11f, 0.09f, 1};
const Color kEmbers{0.95f, 0.30f, 0.06f, 1};
const Color kFireLight{1.0f, 0.58f, 0.24f, 1};

Mat4 At(Vec3 position, Vec3 euler = Vec3::Zero(), Vec3 scale = Vec3::One()) {
    return Mat4::TRS(position, Quat::Euler(euler), scale);
}

// Two layers of split logs crossed over a bed of embers, their ends charred.
MeshData Logs() {
    MeshData logs;
    for (int layer = 0; layer < 2; ++layer)
        for (float side : {-0.16f, 0.16f}) {
            float y = 0.07f + 0.12f * static_cast<float>(layer);
            Vec3 at = layer == 0 ? Vec3{-0.42f, y, side} : Vec3{side, y, -0.42f};
            Vec3 turn = layer == 0 ? Vec3{0, 0, -90} : Vec3{90, 0, 0};
            logs.Append(MeshBuilder::Cylinder(0.075f, 0.84f, 6, kLog), At(at, turn));
            Vec3 end = layer == 0 ? Vec3{0.36f, y, side} : Vec3{side, y, 0.36f};
            // Slightly wider than the log, 0.078 against 0.075, so the charred sleeve covers the
            // wood instead of sharing its surface.
            logs.Append(MeshBuilder::Cylinder(0.078f, 0.1f, 6, kCharred), At(end, turn));
        }
    return logs;
}

// A flame: a slim low-poly cone, turned so that the facets of the layers do not line up.
MeshData Flame(float radius, float height, Color color, float turn) {
    MeshData flame;
    flame.Append(MeshBuilder::Cone(radius, height, 5, color), At({}, {0, turn, 0}));
    return flame;
}

// A disc facing -Z with two fainter rings of halo behind it, all in its own colours.
MeshData SunMesh() {
    MeshData sun;
    auto ring = [&sun](float radius, float alpha, float back) {
        sun.Append(MeshBuilder::Cylinder(radius, 0.01f, 20, {1, 1, 1, alpha}), At({0, 0, back}, {-90, 0, 0}));
    };
    // Farthest ring first, so the translucent layers are laid down from back to front. All are
    // white and differ in alpha; the colour comes from the renderer's tint.
    ring(2.9f, 0.12f, 0.4f);
    ring(1.8f, 0.3f, 0.2f);
    ring(1.0f, 1.0f, 0);
    return sun;
}

enum class Role { Still, Flame, Sun };

struct PartPlan {
    const char* name;
    MeshData mesh;
    Vec3 at;
    float glow;
    Role role;
};

// An empty list means an unknown kind, which is how BuildLiveProp knows to refuse it.
std::vector<PartPlan> Parts(const std::string& kind) {
    std::vector<PartPlan> parts;
    if (kind == "sun") {
        parts.push_back({"disc", SunMesh(), {}, 1, Role::Sun});
        return parts;
    }
    if (kind != "fire") return parts;
    parts.push_back({"logs", Logs(), {}, 0, Role::Still});
    MeshData embers;
    embers.Append(MeshBuilder::Sphere(0.26f, 3, 7, kEmbers), At({}, {}, {1, 0.22f, 1}));
    parts.push_back({"embers", std::move(embers), {0, 0.1f, 0}, 1, Role::Still});
    // Outer red, then orange, then the yellow heart standing tallest, and two tongues to the side.
    struct Layer {
        float radius, height;
        Color color;
        Vec3 at;
        float turn;
    };
    // A five-sided cone looks the same every 72 degrees, so turns of 36 and 18 set the second and
    // third layers half and a quarter of a facet off the first.
    const Layer layers[] = {
        {0.27f, 0.62f, {0.98f, 0.34f, 0.08f, 1}, {0, 0.12f, 0}, 0},
        {0.19f, 0.78f, {1.0f, 0.58f, 0.14f, 1}, {0.02f, 0.12f, -0.02f}, 36},
        {0.10f, 0.92f, {1.0f, 0.88f, 0.42f, 1}, {-0.01f, 0.12f, 0}, 18},
        {0.09f, 0.42f, {1.0f, 0.48f, 0.1f, 1}, {0.2f, 0.12f, 0.05f}, 50},
        {0.08f, 0.36f, {1.0f, 0.62f, 0.16f, 1}, {-0.18f, 0.12f, -0.08f}, 10},
    };
    for (const Layer& l : layers)
        parts.push_back({"flame", Flame(l.radius, l.height, l.color, l.turn), l.at, 1, Role::Flame});
    return parts;
}

void AddLight(GameObject& object, FireFlicker& flicker) {
    GameObject& glow = GameObject::Create("fireLight", &object);
    glow.transform().localPosition = {0, 0.55f, 0};
    auto& light = glow.AddComponent<Light>();
    light.type = Light::Type::Point;
    light.color = kFireLight;
    light.intensity = flicker.baseIntensity;
    light.range = flicker.baseRange;
    flicker.light = &light;
}

Color Mix(Color a, Color b, float t) {
    return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

float Wave(float t, float speed, float phase) { return std::sin(t * speed + phase); }

// Measured from zero, not from startTime: at half of limitTime the share is 0.5. Without a clock
// the start time is used.
float DayShare() {
    TimeController* clock = TimeController::instance();
    float minutes = clock ? clock->GetCurrentTime() : static_cast<float>(Constants::startTime);
    return std::clamp(minutes / static_cast<float>(Constants::limitTime), 0.0f, 1.0f);
}

}  // namespace

// A clone's pointers must lead to its own flames and light, or it would animate those of the
// original.
void FireFlicker::OnCloned(const CloneMap& map) {
    for (GameObject*& flame : flames) flame = map.Remap(flame);
    light = map.Remap(light);
}

void FireFlicker::Update() {
    _time += Time::deltaTime();
    float t = _time;
    for (std::size_t i = 0; i < flames.size(); ++i) {
        // A shift of 2.1 radians per flame keeps neighbours out of step.
        float phase = 2.1f * static_cast<float>(i);
        // Stays between 0.76 and 1.24, the limits reached if both waves peak together.
        float stretch = 1.0f + 0.16f * Wave(t, 9.3f, phase) + 0.08f * Wave(t, 15.7f, phase * 1.7f);
        float sway = 5.0f * Wave(t, 6.1f, phase + 1);
        Transform& flame = flames[i]->transform();
        flame.localScale = {1.0f - 0.05f * Wave(t, 11.0f, phase), stretch,
                            1.0f - 0.05f * Wave(t, 8.0f, phase)};
        flame.localRotation = Quat::Euler(sway, 0, 0.6f * sway);
    }
    if (!light) return;
    // A slow breath of about two seconds, and a flutter over it.
    float breath = 0.82f + 0.14f * Wave(t, 3.1f, 0) + 0.05f * Wave(t, 13.0f, 0.7f);
    // breath lies between 0.63 and 1.01, which is 0.82 less or plus both 0.14 and 0.05.
    light->intensity = baseIntensity * breath;
    light->range = baseRange * (0.92f + 0.08f * Wave(t, 3.1f, 0.4f));
}

// Gives 4 at either end of the day and 16 at the middle, where the sine is 1.
float SunDisc::HeightAt(float dayShare) {
    return 4.0f + 12.0f * std::sin(kPi * std::clamp(dayShare, 0.0f, 1.0f));
}

Color SunDisc::ColorAt(float dayShare) {
    // Pale at midday; from the last third of the day it warms towards a low orange.
    float warm = std::clamp((dayShare - 0.6f) / 0.4f, 0.0f, 1.0f);
    // Fades from 1 at share 0 to 0 at a quarter of the day, before warm starts at 0.6, so the two
    // tints do not mix. At 0.8, warm is 0.5: halfway between noon and evening.
    float morning = std::clamp(1.0f - dayShare / 0.25f, 0.0f, 1.0f);
    Color noon{1.0f, 0.97f, 0.86f, 0.99f};
    Color evening{1.0f, 0.52f, 0.22f, 0.99f};
    Color dawn{1.0f, 0.82f, 0.62f, 0.99f};
    return Mix(Mix(noon, dawn, morning), evening, warm);
}

void SunDisc::OnCloned(const CloneMap& map) { disc = map.Remap(disc); }

// Kept once so that Update sets an absolute height; adding to the current position would make the
// sun climb every frame.
void SunDisc::Start() { home = transform().localPosition; }

void SunDisc::Update() {
    float share = DayShare();
    transform().localPosition = home + Vec3{0, HeightAt(share), 0};
    if (disc) disc->tint = ColorAt(share);
}

bool IsLiveProp(const std::string& kind) { return kind == "fire" || kind == "sun"; }

bool BuildLiveProp(GameObject& object, const WorldProp& prop) {
    std::vector<PartPlan> parts = Parts(prop.kind);
    if (parts.empty()) return false;
    // Added before the parts so that the loop can register each flame with it.
    FireFlicker* flicker = prop.kind == "fire" ? &object.AddComponent<FireFlicker>() : nullptr;
    for (PartPlan& plan : parts) {
        GameObject& part = GameObject::Create(plan.name, &object);
        part.transform().localPosition = plan.at;
        auto& renderer = part.AddComponent<MeshRenderer>();
        renderer.mesh = std::make_shared<MeshData>(std::move(plan.mesh));
        renderer.glow = plan.glow;
        if (plan.role == Role::Flame && flicker) flicker->flames.push_back(&part);
        if (plan.role == Role::Sun) {
            // Below 1, so the halo is blended over the sky.
            renderer.tint = SunDisc::ColorAt(0);
            object.AddComponent<SunDisc>().disc = &renderer;
        }
    }
    if (flicker) AddLight(object, *flicker);
    return true;
}

// Bakes each part's offset into the vertices; glow, tint and the fire's light are not carried
// over.
MeshData LivePropMesh(const std::string& kind) {
    MeshData still;
    for (const PartPlan& plan : Parts(kind)) still.Append(plan.mesh, Mat4::Translation(plan.at));
    return still;
}

}  // namespace yuki
