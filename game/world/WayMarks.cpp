#include "game/world/WayMarks.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/MeshBuilder.h"

namespace yuki {

namespace {

// Metres. The track starts a few steps ahead of the viewpoint, where the ground comes into the picture,
// and stops short of the target, where its last wand stands.
constexpr float kTrackStart = 3.2f;
constexpr float kTrackEndShort = 0.8f;
constexpr float kStride = 0.55f;
constexpr float kStepApart = 0.17f;
// A wand along the track every so far, and always one at its end.
constexpr float kWandSpacing = 7.0f;
constexpr float kWandAside = 0.55f;
// The last wand stands at the near edge of the target, not at its far middle.
constexpr float kLastWandShort = 1.2f;
constexpr float kWandTop = 1.4f;  // where its flag flies
// The drawn ground's facets, pushed aside from the grid, stand up to about this far above its smooth height
// on a steep brow.
constexpr float kSightClearance = 0.6f;
// The height on the wand that must be in sight: its flag and the upper half of its pole.
constexpr float kSightOnWand = 0.8f;
// How far along the line of sight, of the straight way to the target, the track bends towards it.
constexpr float kBendReach = 0.5f;

constexpr Color kPole{0.38f, 0.31f, 0.20f, 1};
// Trodden snow lies in its own shadow, a shade bluer and darker than the snow round it.
constexpr Color kTrodden{0.60f, 0.68f, 0.82f, 1};
constexpr float kDegrees = 57.2957795f;

Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

// The viewpoint that looks most nearly at the target: the track starts under it.
const WorldViewpoint* ViewFor(const WorldScene& scene, Vec3 target) {
    const WorldViewpoint* best = nullptr;
    float bestDot = -2;
    for (const WorldViewpoint& view : scene.views) {
        Vec3 to = Flat(target - view.position);
        if (to.Length() < 1e-3f) continue;
        float dot = Dot(Flat(Quat::Euler(view.rotation) * Vec3{0, 0, 1}).Normalized(), to.Normalized());
        if (dot > bestDot) {
            bestDot = dot;
            best = &view;
        }
    }
    return best;
}

void AddWand(WorldScenery& scenery, Vec3 at, float yaw) {
    scenery.props.push_back({WayMarks::kWand, {at.x, 0, at.z}, {0, yaw, 0}});
}

float Yaw(Vec3 along) { return std::atan2(along.x, along.z) * kDegrees; }

// The track leaves the viewpoint along its line of sight and bends over to the target, so that a target
// at the side of the picture is reached by a track that starts in the middle of it, where the eye is.
struct Track {
    Vec3 from, bend, to;
    Vec3 At(float t) const {
        const float u = 1 - t;
        return from * (u * u) + bend * (2 * u * t) + to * (t * t);
    }
};

// Whether the ground leaves the upper half of a wand at (x, z) in sight from the eye: a target beyond the
// brow of a ridge has its last wand stand on this side of the brow.
bool InSight(const WorldScenery& scenery, Vec3 eye, Vec3 at) {
    if (!scenery.terrain) return true;
    const WorldTerrain& ground = *scenery.terrain;
    const Vec3 top{at.x, ground.HeightAt(at.x, at.z) + kSightOnWand, at.z};
    constexpr int samples = 48;
    for (int k = 1; k < samples; ++k) {
        const Vec3 q = eye + (top - eye) * (static_cast<float>(k) / samples);
        if (ground.HeightAt(q.x, q.z) + kSightClearance > q.y) return false;
    }
    return true;
}

void AddTrack(WorldScenery& scenery, const WorldViewpoint& view, Vec3 target) {
    const Vec3 from = Flat(view.position), to = Flat(target);
    const float straight = (to - from).Length();
    if (straight < kTrackStart + kTrackEndShort + kStride) {
        AddWand(scenery, to, 0);
        return;
    }
    const Vec3 forward = Flat(Quat::Euler(view.rotation) * Vec3{0, 0, 1}).Normalized();
    const Track track{from, from + forward * (straight * kBendReach), to};
    // Walked at even strides along the curve, from a fine sampling of it.
    constexpr int samples = 400;
    std::vector<Vec3> points;
    std::vector<float> walked{0};
    for (int i = 0; i <= samples; ++i) {
        points.push_back(track.At(static_cast<float>(i) / samples));
        if (i > 0) walked.push_back(walked.back() + (points[i] - points[i - 1]).Length());
    }
    const float length = walked.back();
    auto pointAt = [&](float d, Vec3& along) {
        std::size_t i = 1;
        while (i + 1 < points.size() && walked[i] < d) ++i;
        along = (points[i] - points[i - 1]).Normalized();
        const float span = std::max(walked[i] - walked[i - 1], 1e-4f);
        return points[i - 1] +
               (points[i] - points[i - 1]) * std::clamp((d - walked[i - 1]) / span, 0.0f, 1.0f);
    };
    const float end = length - kTrackEndShort;
    int n = 0;
    for (float d = kTrackStart; d <= end; d += kStride, ++n) {
        Vec3 along;
        const Vec3 centre = pointAt(d, along);
        const Vec3 aside{along.z, 0, -along.x};
        const Vec3 at = centre + aside * (n % 2 ? kStepApart : -kStepApart);
        // A little askew, as feet fall.
        scenery.props.push_back({WayMarks::kStep, at, {0, Yaw(along) + (n % 2 ? 6.0f : -6.0f), 0}});
    }
    for (float d = kTrackStart + kWandSpacing; d < end - kWandSpacing * 0.5f; d += kWandSpacing) {
        Vec3 along;
        const Vec3 centre = pointAt(d, along);
        AddWand(scenery, centre + Vec3{along.z, 0, -along.x} * kWandAside, Yaw(along));
    }
    // The last wand on the side of the track nearer the middle of the picture, as near the target as the
    // ground lets it be seen.
    auto offAxis = [&](Vec3 p) { return std::abs(Dot(p - from, Vec3{forward.z, 0, -forward.x})); };
    Vec3 last = to;
    for (float d = length - kLastWandShort; d >= kTrackStart; d -= kStride) {
        Vec3 along;
        const Vec3 centre = pointAt(d, along);
        const Vec3 aside{along.z, 0, -along.x};
        const Vec3 left = centre + aside * kWandAside, right = centre - aside * kWandAside;
        last = offAxis(left) < offAxis(right) ? left : right;
        if (InSight(scenery, view.position, last)) {
            AddWand(scenery, last, Yaw(along));
            return;
        }
    }
    AddWand(scenery, last, 0);
}

}  // namespace

WorldScenery WayMarks::With(const WorldScene& scene) {
    WorldScenery scenery = scene.scenery;
    for (const WorldMoveTarget& move : scene.move)
        if (const WorldViewpoint* view = ViewFor(scene, move.target.position))
            AddTrack(scenery, *view, move.target.position);
    return scenery;
}

MeshData WayMarks::WandMesh() {
    constexpr float height = kWandTop + 0.1f;
    MeshData wand = MeshBuilder::Cylinder(0.05f, height, 5, kPole);
    // A strip of cloth tied near the top, standing out from the pole: larger than life, so that it reads
    // across a scene in a phone's picture.
    wand.Append(MeshBuilder::Box({0.52f, 0.32f, 0.04f}, kFlag),
                Mat4::TRS({0.28f, height - 0.2f, 0}, Quat::Euler({0, 0, -4}), Vec3::One()));
    return wand;
}

MeshData WayMarks::StepMesh() {
    MeshData step = MeshBuilder::Sphere(0.15f, 3, 6, kTrodden);
    // Flattened into the snow, longer than wide: a boot's print.
    MeshData print;
    print.Append(step, Mat4::TRS({0, 0.01f, 0}, Quat::Euler({0, 0, 0}), {0.8f, 0.12f, 1.5f}));
    return print;
}

}  // namespace yuki
