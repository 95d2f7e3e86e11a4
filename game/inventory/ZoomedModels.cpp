#include "game/inventory/ZoomedModels.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "engine/render/MeshBuilder.h"
#include "game/inventory/InkText.h"
#include "game/inventory/MemoBoard.h"

namespace yuki {

namespace {

using Writing = ZoomedModels::Writing;

constexpr Color kBrass{0.78f, 0.62f, 0.28f, 1};
constexpr Color kSteel{0.52f, 0.55f, 0.60f, 1};
constexpr Color kDarkSteel{0.32f, 0.34f, 0.38f, 1};
constexpr Color kWood{0.50f, 0.33f, 0.18f, 1};
constexpr Color kBark{0.36f, 0.24f, 0.14f, 1};
constexpr Color kPaper{0.92f, 0.89f, 0.80f, 1};
constexpr Color kInk{0.15f, 0.15f, 0.20f, 1};
constexpr Color kRed{0.80f, 0.16f, 0.14f, 1};
constexpr Color kBlack{0.08f, 0.08f, 0.10f, 1};
constexpr Color kTin{0.46f, 0.49f, 0.53f, 1};
constexpr Color kRule{0.55f, 0.62f, 0.75f, 1};
// Side count for small round parts; wide discs use twice as many so that their edges do not look
// angular.
constexpr int kRound = 12;

// Builds one model part by part, each part placed by position, turn (degrees) and scale.
class Parts {
  public:
    Parts& Add(const MeshData& part, Vec3 at, Vec3 turn = {}, Vec3 scale = Vec3::One()) {
        _mesh.Append(part, Mat4::TRS(at, Quat::Euler(turn), scale));
        return *this;
    }
    // Where Shown moves the turned model to centre it.
    Vec3 ShownOffset(Vec3 turn) const {
        MeshData turned;
        turned.Append(_mesh, Mat4::Rotation(Quat::Euler(turn)));
        return -turned.ComputeBounds().Center();
    }
    // Turned to show its best side to the camera and centred on the origin.
    MeshData Shown(Vec3 turn) const {
        MeshData turned;
        turned.Append(_mesh, Mat4::Rotation(Quat::Euler(turn)));
        Bounds b = turned.ComputeBounds();
        MeshData centred;
        centred.Append(turned, Mat4::Translation(-b.Center()));
        return centred;
    }

  private:
    MeshData _mesh;
};

MeshData Box(float x, float y, float z, Color c) { return MeshBuilder::Box({x, y, z}, c); }
// The placements below count on a cylinder rising from its base at the local origin along +Y. A
// turn about Z therefore swings the far end around the base: -90 lays the rod along +X.
MeshData Rod(float radius, float length, Color c) { return MeshBuilder::Cylinder(radius, length, 8, c); }

// The compass's dial lies in its own x-z plane, north along +z; the dial is turned up towards the
// camera and centred as every model is.
constexpr Vec3 kCompassTurn{-70, 0, 0};
constexpr float kCompassRadius = 0.14f;
constexpr float kNeedleLift = 0.036f;

Parts CompassDial() {
    Parts p;
    constexpr float r = kCompassRadius;
    p.Add(MeshBuilder::Cylinder(r, 0.03f, kRound * 2, kBrass), {});
    p.Add(MeshBuilder::Cylinder(r * 0.85f, 0.032f, kRound * 2, kPaper), {});
    // The four ticks of the dial; north's is red.
    for (int i = 0; i < 4; ++i) {
        float a = static_cast<float>(i) * 90.0f * kDegToRad;
        Vec3 at{0.105f * std::sin(a), 0.033f, 0.105f * std::cos(a)};
        p.Add(Box(0.008f, 0.003f, 0.02f, i == 0 ? kRed : kInk), at, {0, static_cast<float>(i) * 90.0f, 0});
    }
    return p;
}

MeshData CompassNeedleMesh() {
    MeshData needle;
    needle.Append(Box(0.02f, 0.006f, 0.09f, kRed), Mat4::Translation({0, 0, 0.045f}));
    needle.Append(Box(0.02f, 0.006f, 0.09f, kSteel), Mat4::Translation({0, 0, -0.045f}));
    needle.Append(MeshBuilder::Cylinder(0.012f, 0.008f, kRound, kDarkSteel),
                  Mat4::Translation({0, -0.004f, 0}));
    return needle;
}

// The dial and its needle pointing along the dial's north, as the slot picture shows it.
MeshData Compass() {
    Parts p = CompassDial();
    p.Add(CompassNeedleMesh(), {0, kNeedleLift, 0});
    return p.Shown(kCompassTurn);
}

// The arrow-shaped fitting found in the big tree: a brass shaft and head on a small pivot. As a round
// plate with a tab it read as a flask.
MeshData CompassPart() {
    Parts p;
    p.Add(Box(0.04f, 0.012f, 0.19f, kBrass), {0, 0, -0.015f});
    // The head's two bars mirror each other and meet in a point: a half length of 0.05 turned by
    // 45 degrees reaches about 0.035 sideways and forwards, which brings both front ends to x = 0,
    // z = 0.1.
    p.Add(Box(0.035f, 0.012f, 0.1f, kBrass), {0.035f, 0, 0.065f}, {0, -45, 0});
    p.Add(Box(0.035f, 0.012f, 0.1f, kBrass), {-0.035f, 0, 0.065f}, {0, 45, 0});
    p.Add(MeshBuilder::Cylinder(0.03f, 0.02f, kRound, kDarkSteel), {0, 0.005f, -0.03f});
    return p.Shown({-70, 0, 0});
}

MeshData FireWood() {
    // Three logs are stacked 0.09 apart, exactly their diameter, so they touch. Each starts at x =
    // -0.18 and, laid along +X, ends at 0.18.
    Parts p;
    for (int i = 0; i < 3; ++i)
        p.Add(Rod(0.045f, 0.36f, i == 1 ? kBark : kWood), {-0.18f, 0.09f * static_cast<float>(i), 0},
              {0, 0, -90});
    p.Add(Rod(0.045f, 0.36f, kWood), {-0.18f, 0.045f, 0.09f}, {0, 0, -90});
    return p.Shown({0, 20, 0});
}

MeshData FishHook() {
    Parts p;
    p.Add(Box(0.02f, 0.26f, 0.02f, kSteel), {0.06f, 0.05f, 0});
    p.Add(Box(0.14f, 0.02f, 0.02f, kSteel), {0, -0.08f, 0});
    p.Add(Box(0.02f, 0.08f, 0.02f, kSteel), {-0.06f, -0.05f, 0});
    p.Add(Box(0.05f, 0.02f, 0.02f, kSteel), {0.06f, 0.18f, 0});
    return p.Shown({});
}

MeshData FishingRod() {
    Parts p;
    p.Add(Rod(0.012f, 0.46f, kWood), {}, {0, 0, -35});
    p.Add(Rod(0.02f, 0.1f, kBark), {}, {0, 0, -35});
    // The line hangs from the rod's tip: 0.46 long at 35 degrees ends near (0.26, 0.38), and the
    // line runs from y = 0.37 down to 0.15, where the hook sits. Changing the rod's length or
    // angle means moving both.
    p.Add(Box(0.004f, 0.22f, 0.004f, kPaper), {0.26f, 0.26f, 0});
    p.Add(Box(0.03f, 0.012f, 0.012f, kSteel), {0.255f, 0.15f, 0});
    return p.Shown({});
}

MeshData Knife() {
    Parts p;
    p.Add(Box(0.24f, 0.05f, 0.008f, kSteel), {0.1f, 0, 0});
    p.Add(Box(0.14f, 0.055f, 0.03f, kBark), {-0.09f, 0, 0});
    return p.Shown({0, 0, 20});
}

MeshData Lighter() {
    Parts p;
    p.Add(Box(0.08f, 0.16f, 0.035f, kRed), {});
    p.Add(Box(0.08f, 0.04f, 0.035f, kSteel), {0, 0.1f, 0});
    p.Add(Box(0.03f, 0.02f, 0.02f, kDarkSteel), {0.015f, 0.13f, 0});
    return p.Shown({0, 25, 0});
}

MeshData Pot() {
    Parts p;
    p.Add(MeshBuilder::Cylinder(0.15f, 0.16f, kRound * 2, kDarkSteel), {});
    p.Add(MeshBuilder::Cylinder(0.16f, 0.015f, kRound * 2, kSteel), {0, 0.16f, 0});
    p.Add(Box(0.06f, 0.02f, 0.03f, kBlack), {0.19f, 0.13f, 0});
    p.Add(Box(0.06f, 0.02f, 0.03f, kBlack), {-0.19f, 0.13f, 0});
    return p.Shown({20, 0, 0});
}

MeshData FlatRock() {
    Parts p;
    p.Add(MeshBuilder::Rock(0.18f, 0.18f, 7, Color{0.50f, 0.50f, 0.52f, 1}), {}, {}, {1, 0.35f, 0.8f});
    return p.Shown({25, 0, 0});
}

MeshData Rope() {
    Parts p;
    for (int i = 0; i < 4; ++i) {
        // Each coil is 0.025 narrower than the one below and 0.03 higher. Being 0.035 thick, the
        // coils overlap by 0.005 and leave no gaps.
        float r = 0.16f - 0.025f * static_cast<float>(i);
        p.Add(MeshBuilder::Cylinder(r, 0.035f, kRound * 2, i % 2 ? Color{0.72f, 0.60f, 0.40f, 1} : kPaper),
              {0, 0.03f * static_cast<float>(i), 0});
    }
    p.Add(MeshBuilder::Cylinder(0.05f, 0.13f, kRound, kBark), {});
    return p.Shown({-60, 0, 0});
}

MeshData Saw() {
    Parts p;
    p.Add(Box(0.34f, 0.09f, 0.006f, kSteel), {0.05f, 0, 0});
    for (int i = 0; i < 8; ++i)
        p.Add(MeshBuilder::Cone(0.012f, 0.02f, 4, kSteel),
              {-0.1f + 0.04f * static_cast<float>(i), -0.065f, 0}, {180, 0, 0});
    p.Add(Box(0.1f, 0.11f, 0.03f, kWood), {-0.17f, 0.01f, 0});
    return p.Shown({0, 0, 10});
}

MeshData Shovel() {
    Parts p;
    // The blade's top edge, -0.14 + 0.09 = -0.05, is where the shaft starts; the shaft's end at
    // 0.25 carries the grip.
    p.Add(Box(0.16f, 0.18f, 0.015f, kSteel), {0, -0.14f, 0});
    p.Add(Rod(0.015f, 0.3f, kWood), {0, -0.05f, 0});
    p.Add(Box(0.1f, 0.025f, 0.025f, kBlack), {0, 0.25f, 0});
    return p.Shown({15, 0, 20});
}

// A graphite phone seen from the front. Without power its glass is dark with a pale glint; once it has
// power the screen is lit: a morning wallpaper of sky and a white peak, the clock, the signal bars and a
// row of app tiles.
MeshData Phone(bool on) {
    constexpr float kFace = -0.009f;  // just in front of the glass
    Parts p;
    p.Add(Box(0.13f, 0.26f, 0.014f, Color{0.18f, 0.19f, 0.22f, 1}), {});
    // Layers step towards the camera along -Z: this glass ends at -0.008, the screen panels at
    // -0.009, and the details on them at -0.010. Keeping the fronts apart stops surfaces from
    // flickering through each other.
    p.Add(Box(0.122f, 0.252f, 0.004f, kBlack), {0, 0, -0.006f});
    p.Add(Box(0.004f, 0.04f, 0.006f, kDarkSteel), {0.067f, 0.05f, 0});
    p.Add(MeshBuilder::Cylinder(0.005f, 0.002f, 8, Color{0.25f, 0.27f, 0.32f, 1}), {0, 0.118f, kFace},
          {-90, 0, 0});
    if (!on) {
        p.Add(Box(0.11f, 0.22f, 0.002f, Color{0.07f, 0.08f, 0.11f, 1}), {0, -0.002f, -0.008f});
        p.Add(Box(0.012f, 0.16f, 0.001f, Color{0.30f, 0.32f, 0.38f, 1}), {-0.02f, 0.01f, -0.0095f},
              {0, 0, -28});
        return p.Shown({0, 15, 0});
    }
    const Color sky{0.38f, 0.66f, 0.98f, 1}, dawn{0.98f, 0.78f, 0.60f, 1}, white{0.97f, 0.98f, 1.0f, 1};
    // Sky and dawn meet at y = -0.012 without overlapping, since both lie at the same depth.
    p.Add(Box(0.11f, 0.12f, 0.002f, sky), {0, 0.048f, -0.008f});
    p.Add(Box(0.11f, 0.1f, 0.002f, dawn), {0, -0.062f, -0.008f});
    p.Add(MeshBuilder::Cone(0.045f, 0.06f, 3, white), {0.012f, -0.04f, kFace}, {-90, 0, 0}, {1, 1, 0.05f});
    // The clock's digits and the signal bars.
    for (int i = 0; i < 4; ++i)
        p.Add(Box(0.012f, 0.022f, 0.001f, white),
              {-0.027f + 0.017f * static_cast<float>(i) + (i > 1 ? 0.006f : 0), 0.07f, kFace - 0.0005f});
    for (int i = 0; i < 4; ++i) {
        // Adding half the height to the centre keeps all four bars on one baseline at 0.108 while
        // they grow from 0.004 to 0.013.
        float h = 0.004f + 0.003f * static_cast<float>(i);
        p.Add(Box(0.003f, h, 0.001f, white),
              {0.028f + 0.005f * static_cast<float>(i), 0.108f + h / 2, kFace - 0.0005f});
    }
    const Color tiles[] = {{0.30f, 0.80f, 0.45f, 1},
                           {0.98f, 0.62f, 0.20f, 1},
                           {0.90f, 0.30f, 0.35f, 1},
                           {0.35f, 0.45f, 0.90f, 1}};
    for (int i = 0; i < 4; ++i)
        p.Add(Box(0.018f, 0.018f, 0.001f, tiles[i]),
              {-0.036f + 0.024f * static_cast<float>(i), -0.092f, kFace - 0.0005f});
    return p.Shown({0, 15, 0});
}

MeshData SnowShoe() {
    Parts p;
    // Frame and webbing get the same stretch, which turns the round discs into matching ovals. The
    // webbing is 0.002 taller so that it shows within the frame.
    p.Add(MeshBuilder::Cylinder(0.14f, 0.02f, kRound * 2, kBark), {}, {}, {0.75f, 1, 1.3f});
    p.Add(MeshBuilder::Cylinder(0.12f, 0.022f, kRound * 2, kPaper), {}, {}, {0.75f, 1, 1.3f});
    // The lacing lies on the frame's top.
    for (float z : {-0.08f, 0.0f, 0.08f}) p.Add(Box(0.18f, 0.012f, 0.015f, kWood), {0, 0.026f, z});
    p.Add(Box(0.015f, 0.012f, 0.3f, kWood), {0, 0.026f, 0});
    return p.Shown({-65, 0, 0});
}

MeshData BentBranch() {
    Parts p;
    p.Add(Rod(0.018f, 0.25f, kBark), {}, {0, 0, -40});
    // Starts where the first piece ends: 0.25 long at 40 degrees gives (0.16, 0.19). The two must
    // change together or the branch comes apart.
    p.Add(Rod(0.016f, 0.25f, kBark), {0.16f, 0.19f, 0}, {0, 0, -100});
    return p.Shown({});
}

MeshData StraightBranch() {
    Parts p;
    p.Add(Rod(0.018f, 0.44f, kBark), {}, {0, 0, -60});
    // The twig's base lies on the main branch, about halfway along it: 0.2 across and 0.11 up
    // follows the 60-degree slope closely.
    p.Add(Rod(0.008f, 0.08f, kBark), {0.2f, 0.11f, 0}, {0, 0, 10});
    return p.Shown({});
}

MeshData Worm() {
    Parts p;
    // The sine wave bends the body, yet neighbouring centres stay at most about 0.054 apart, less
    // than the 0.056 diameter, so the beads still join.
    for (int i = 0; i < 7; ++i) {
        float t = static_cast<float>(i);
        p.Add(MeshBuilder::Sphere(0.028f, 4, 8, Color{0.85f, 0.52f, 0.55f, 1}),
              {-0.12f + 0.04f * t, 0.03f * std::sin(t * 1.3f), 0});
    }
    return p.Shown({});
}

MeshData IceAxe() {
    Parts p;
    p.Add(Rod(0.017f, 0.4f, kDarkSteel), {0, -0.2f, 0});
    p.Add(Box(0.2f, 0.035f, 0.03f, kSteel), {0.02f, 0.2f, 0});
    // At 110 degrees the cone points left and slightly down, giving the pick its droop from the
    // head's left end at x = -0.08.
    p.Add(MeshBuilder::Cone(0.018f, 0.09f, 6, kSteel), {-0.08f, 0.2f, 0}, {0, 0, 110});
    p.Add(MeshBuilder::Cone(0.017f, 0.05f, 6, kSteel), {0, -0.2f, 0}, {180, 0, 0});
    return p.Shown({0, 0, 10});
}

MeshData Bottle() {
    Parts p;
    Color body{0.35f, 0.62f, 0.52f, 1};
    p.Add(MeshBuilder::Cylinder(0.07f, 0.22f, kRound * 2, body), {});
    p.Add(MeshBuilder::Cylinder(0.03f, 0.06f, kRound, body), {0, 0.22f, 0});
    p.Add(MeshBuilder::Cylinder(0.035f, 0.03f, kRound, kBlack), {0, 0.28f, 0});
    return p.Shown({10, 0, 0});
}

MeshData CrowBar() {
    Parts p;
    p.Add(Rod(0.016f, 0.38f, kRed), {}, {0, 0, -20});
    // The claw begins at the shaft's far end, 0.38 long at 20 degrees, which is (0.13, 0.357). The
    // dark tip below turns 160, exactly opposite to -20, and so carries the shaft on in a straight
    // line.
    p.Add(Rod(0.016f, 0.08f, kRed), {0.13f, 0.357f, 0}, {0, 0, -110});
    p.Add(Rod(0.016f, 0.06f, kDarkSteel), {}, {0, 0, 160});
    return p.Shown({});
}

// Ink written on a flat thing's front (facing -Z, at depth z), one line of `height` centred at `at`.
void Write(Parts& p, std::string_view line, Vec3 at, float height) {
    p.Add(InkLine(line, height, kInk, false), at);
}

// The slope note: ruled paper with the dials' rules written on it, one rule a line.
MeshData Note(const Writing& writing) {
    constexpr float lineHeight = 0.034f, pitch = 0.062f, top = 0.095f, front = -0.0026f;
    Parts p;
    p.Add(Box(0.24f, 0.3f, 0.004f, kPaper), {});
    const int lines = std::max(4, static_cast<int>(writing.size()));
    for (int i = 0; i < lines; ++i) {
        const float y = top - pitch * static_cast<float>(i);
        p.Add(Box(0.2f, 0.003f, 0.001f, kRule), {0, y - lineHeight * 0.75f, front});
        if (i < static_cast<int>(writing.size())) Write(p, writing[i], {0, y, front - 0.0005f}, lineHeight);
    }
    return p.Shown({});
}

// The tin sheet: a fish hook drawn in one dark line, eye at the top, and beside the line the signs of its
// cuts, one a line from the top down.
MeshData TinPlate(const Writing& writing) {
    constexpr float front = -0.0045f, stroke = 0.007f;
    Parts p;
    p.Add(Box(0.3f, 0.26f, 0.008f, kTin), {});
    // Two nail holes at the top corners.
    for (float x : {-0.13f, 0.13f}) p.Add(Box(0.012f, 0.012f, 0.002f, kBlack), {x, 0.11f, front});
    // The line runs from the eye down the shank, round the bend and up to the point.
    auto segment = [&](Vec2 a, Vec2 b) {
        Vec2 d{b.x - a.x, b.y - a.y};
        float length = std::sqrt(d.x * d.x + d.y * d.y) + stroke;
        float degrees = std::atan2(d.y, d.x) * kRadToDeg;
        p.Add(Box(length, stroke, 0.001f, kInk), {(a.x + b.x) / 2, (a.y + b.y) / 2, front}, {0, 0, degrees});
    };
    auto arc = [&](Vec2 centre, float radius, float from, float to, int steps) {
        for (int i = 0; i < steps; ++i) {
            float a0 = (from + (to - from) * static_cast<float>(i) / static_cast<float>(steps)) * kDegToRad,
                  a1 = (from + (to - from) * static_cast<float>(i + 1) / static_cast<float>(steps)) *
                       kDegToRad;
            segment({centre.x + radius * std::cos(a0), centre.y + radius * std::sin(a0)},
                    {centre.x + radius * std::cos(a1), centre.y + radius * std::sin(a1)});
        }
    };
    constexpr float shank = -0.075f, bendY = -0.035f, bend = 0.042f;
    arc({shank, 0.09f}, 0.013f, -90, 270, 10);
    segment({shank, 0.077f}, {shank, bendY});
    arc({shank + bend, bendY}, bend, 180, 360, 8);
    segment({shank + 2 * bend, bendY}, {shank + 2 * bend, 0.01f});
    segment({shank + 2 * bend, 0.01f}, {shank + 2 * bend - 0.02f, -0.012f});
    constexpr float signHeight = 0.03f, signPitch = 0.05f, signTop = 0.075f, signX = 0.085f;
    for (std::size_t i = 0; i < writing.size(); ++i)
        Write(p, writing[i], {signX, signTop - signPitch * static_cast<float>(i), front - 0.0008f},
              signHeight);
    return p.Shown({});
}

using Maker = std::function<MeshData(const Writing&)>;

// A model that carries no writing.
template <class Make>
Maker Plain(Make make) {
    return [make](const Writing&) { return make(); };
}

const std::map<std::string_view, Maker>& Table() {
    static const std::map<std::string_view, Maker> table{
        {"Compass", Plain(Compass)},
        {"Compass_Part", Plain(CompassPart)},
        {"FireWood", Plain(FireWood)},
        {"FishHook", Plain(FishHook)},
        {"FishingRod", Plain(FishingRod)},
        {"Knife", Plain(Knife)},
        {"Lighter", Plain(Lighter)},
        {"Pot", Plain(Pot)},
        {"Rock_Firebase", Plain(FlatRock)},
        {"Rope", Plain(Rope)},
        {"Saw", Plain(Saw)},
        {"Shovel", Plain(Shovel)},
        {"SmartPhone_off", Plain([] { return Phone(false); })},
        {"SmartPhone_on", Plain([] { return Phone(true); })},
        {"SnowShoe", Plain(SnowShoe)},
        {"SnowShoe_Branch", Plain(BentBranch)},
        {"Worm", Plain(Worm)},
        {"IceAxe", Plain(IceAxe)},
        {"Bottle", Plain(Bottle)},
        {"CrowBar", Plain(CrowBar)},
        {"Rod_Branch", Plain(StraightBranch)},
        {"Quiz0Hint", Note},
        {MemoBoard::kModel, Plain(MemoBoard::Paper)},
        {"Quiz6Hint", TinPlate},
    };
    return table;
}

}  // namespace

std::optional<MeshData> ZoomedModels::Mesh(std::string_view zoomedObject, const Writing& writing) {
    auto it = Table().find(zoomedObject);
    if (it == Table().end()) return std::nullopt;
    return it->second(writing);
}

ZoomedModels::CompassModel ZoomedModels::Compass() {
    // The dial is placed as the whole compass is, so that the needle sits on it as in the slot picture.
    Parts whole = CompassDial();
    whole.Add(CompassNeedleMesh(), {0, kNeedleLift, 0});
    const Vec3 offset = whole.ShownOffset(kCompassTurn);
    const Quat turn = Quat::Euler(kCompassTurn);
    CompassModel model;
    model.dial.Append(CompassDial().Shown({}), Mat4::Translation(offset) * Mat4::Rotation(turn));
    model.needle = CompassNeedleMesh();
    model.faceRotation = turn;
    model.facePosition = offset + turn * Vec3{0, kNeedleLift, 0};
    return model;
}

// Names come out in the map's sorted order, not in the order of the rows above.
std::vector<std::string_view> ZoomedModels::Names() {
    std::vector<std::string_view> names;
    for (const auto& [name, build] : Table()) names.push_back(name);
    return names;
}

}  // namespace yuki
