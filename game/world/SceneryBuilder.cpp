#include "game/world/SceneryBuilder.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>

#include "engine/core/GameObject.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SceneEnvironment.h"
#include "game/world/LiveProps.h"
#include "game/world/WayMarks.h"

namespace yuki {
namespace {

// Colour is given to each shape as it is made, so a single mesh can mix bark, needles and snow,
// and props can be merged with the ground.
const Color kNeedles{0.15f, 0.29f, 0.25f, 1};
const Color kSnow{0.90f, 0.93f, 0.98f, 1};
// For snow that has been walked on: the snow cave's floor and the footprints.
const Color kSnowShade{0.78f, 0.84f, 0.93f, 1};
const Color kBark{0.33f, 0.24f, 0.18f, 1};
const Color kDeadWood{0.42f, 0.34f, 0.27f, 1};
const Color kRock{0.44f, 0.45f, 0.50f, 1};
const Color kIce{0.66f, 0.82f, 0.92f, 1};
const Color kDark{0.04f, 0.05f, 0.07f, 1};
const Color kRed{0.78f, 0.18f, 0.15f, 1};
const Color kMetal{0.70f, 0.72f, 0.76f, 1};

// Places a part inside its prop. Scale applies first, along the part's own axes, then the turn in
// degrees, then the move; a squash on a part that is also turned must be chosen for its unturned
// shape.
Mat4 At(Vec3 position, Vec3 euler = Vec3::Zero(), Vec3 scale = Vec3::One()) {
    return Mat4::TRS(position, Quat::Euler(euler), scale);
}

// The tiers narrow and shorten going up: with three, the radii are 1.7, 1.35 and 1.0, starting at
// heights 0.9, 2.35 and 3.8. `trunk` thickens the trunk alone.
MeshData Pine(std::uint32_t seed, int tiers, float trunk) {
    MeshData tree;
    tree.Append(MeshBuilder::Cylinder(0.22f * trunk, 1.4f, 6, kBark));
    // The seed changes nothing but the starting turn, in seven steps from 0 to 66 degrees, so
    // seeds 0 and 7 give the same tree.
    float twist = static_cast<float>(seed % 7) * 11.0f;
    for (int i = 0; i < tiers; ++i) {
        float f = static_cast<float>(i) / static_cast<float>(tiers);
        float radius = 1.7f * (1.0f - 0.62f * f), height = 2.5f - 0.5f * f, base = 0.9f + 1.45f * i;
        // Turning each tier by a further 23 degrees keeps the seven-sided cones from lining their
        // edges up.
        float turn = twist + 23.0f * i;
        tree.Append(MeshBuilder::Cone(radius, height, 7, kNeedles), At({0, base, 0}, {0, turn, 0}));
        // The snow cone has the same slope as the needles and sits just outside them: at 42% of
        // the height the green cone has narrowed to 0.58 of its radius, the snow starts at 0.6.
        tree.Append(MeshBuilder::Cone(radius * 0.6f, height * 0.6f, 7, kSnow),
                    At({0, base + height * 0.42f, 0}, {0, turn + 13, 0}));
    }
    return tree;
}

// Rock and snow take different offsets from the same seed, so the cap is not simply a smaller copy
// of the stone.
MeshData Rock(std::uint32_t seed) {
    MeshData rock = MeshBuilder::Rock(1.0f, 0.28f, seed + 3, kRock);
    rock.Append(MeshBuilder::Rock(0.75f, 0.2f, seed + 11, kSnow), At({0.05f, 0.55f, 0}, {}, {1, 0.35f, 1}));
    return rock;
}

MeshData Drift(std::uint32_t seed) { return MeshBuilder::Rock(1.0f, 0.1f, seed + 5, kSnow); }

// The unnamed seed is there to fit the MeshMaker signature; every log is alike. The trunk is a
// cylinder laid along x, and its start at -4.5 is half its length of 9, which centres the prop on
// its origin.
MeshData Log(std::uint32_t) {
    MeshData log;
    log.Append(MeshBuilder::Cylinder(0.45f, 9.0f, 7, kDeadWood), At({-4.5f, 0.45f, 0}, {0, 0, -90}));
    log.Append(MeshBuilder::Cylinder(0.34f, 8.6f, 7, kSnow),
               At({-4.3f, 0.72f, 0}, {0, 0, -90}, {1, 1, 0.7f}));
    // Branch stubs at x = -3, -0.9, 1.2 and 3.3, their lean running from 50 down to -40 degrees so
    // that they don't look planted in a row.
    for (int i = 0; i < 4; ++i)
        log.Append(MeshBuilder::Cylinder(0.09f, 1.6f, 4, kDeadWood),
                   At({-3.0f + 2.1f * i, 0.6f, 0}, {35.0f + 20 * i, 0, 50.0f - 30 * i}));
    log.Append(MeshBuilder::Cone(1.2f, 1.6f, 7, kNeedles), At({4.6f, 0.5f, 0}, {0, 0, -90}));
    return log;
}

MeshData Stump(std::uint32_t) {
    MeshData stump = MeshBuilder::Cylinder(0.5f, 0.9f, 7, kDeadWood);
    stump.Append(MeshBuilder::Cylinder(0.52f, 0.15f, 7, kSnow), At({0, 0.9f, 0}));
    return stump;
}

MeshData Cave(std::uint32_t seed) {
    MeshData cave = MeshBuilder::Rock(3.0f, 0.2f, seed + 1, kRock);
    cave.Append(MeshBuilder::Rock(2.6f, 0.15f, seed + 2, kSnow), At({0, 1.5f, -0.3f}, {}, {1.05f, 0.45f, 1}));
    // The mouth is a dark ball pushed through the front rather than a real opening. Its centre at
    // z = -2.6 and depth of 0.8 bring it to -3.4, beyond the rock's radius of 3, so the cave faces
    // -Z.
    cave.Append(MeshBuilder::Sphere(1.0f, 5, 9, kDark), At({0, -0.4f, -2.6f}, {}, {1.5f, 1.7f, 0.8f}));
    return cave;
}

// Roughly unit-sized, so the prop's scale sets the real size. The rock colour is the one Palette()
// gives the terrain; change both together or cliffs stand out from the ground.
MeshData Cliff(std::uint32_t seed) {
    MeshData cliff = MeshBuilder::Rock(1.0f, 0.3f, seed + 17, {0.36f, 0.37f, 0.42f, 1});
    cliff.Append(MeshBuilder::Rock(0.9f, 0.2f, seed + 19, kSnow), At({0, 0.72f, 0}, {}, {1, 0.3f, 1}));
    return cliff;
}

MeshData Hut(std::uint32_t) {
    MeshData out;
    out.Append(MeshBuilder::Box({3.2f, 1.6f, 2.6f}, kDeadWood), At({0, 0.8f, 0}));
    // The front wall lies at z = -1.3, half of 2.6. The door panel is centred at -1.31 so that its
    // face stands proud of the wall instead of sharing its plane and flickering.
    out.Append(MeshBuilder::Box({0.8f, 1.1f, 0.05f}, kDark), At({0.5f, 0.65f, -1.31f}));
    // Two slabs, mirrored in z and tilted 32 degrees opposite ways, form the roof.
    out.Append(MeshBuilder::Box({3.8f, 0.18f, 1.9f}, kSnow), At({0, 2.05f, 0.72f}, {-32, 0, 0}));
    out.Append(MeshBuilder::Box({3.8f, 0.18f, 1.9f}, kSnow), At({0, 2.05f, -0.72f}, {32, 0, 0}));
    out.Append(MeshBuilder::Rock(1.6f, 0.1f, 9, kSnow), At({1.5f, 0.2f, 0.4f}, {}, {1.4f, 0.6f, 1.4f}));
    return out;
}

MeshData Pole(std::uint32_t) {
    MeshData pole = MeshBuilder::Cylinder(0.04f, 1.3f, 5, kMetal);
    pole.Append(MeshBuilder::Cylinder(0.05f, 0.25f, 5, kRed), At({0, 1.05f, 0}));
    pole.Append(MeshBuilder::Cylinder(0.04f, 0.6f, 5, kMetal), At({0, 1.3f, 0}, {0, 0, 55}));
    return pole;
}

MeshData Knife(std::uint32_t) {
    MeshData knife = MeshBuilder::Box({0.09f, 0.04f, 0.3f}, kMetal);
    // The handle's end at -0.14 overlaps the blade's at -0.15, which leaves no gap between them.
    knife.Append(MeshBuilder::Box({0.1f, 0.06f, 0.2f}, {0.25f, 0.15f, 0.1f, 1}), At({0, 0, -0.24f}));
    return knife;
}

MeshData Rope(std::uint32_t) {
    MeshData rope;
    // Each coil is 0.07 high and is raised by that much, so the three narrowing rings rest on one
    // another.
    for (int i = 0; i < 3; ++i)
        rope.Append(MeshBuilder::Cylinder(0.35f - 0.05f * i, 0.07f, 9, {0.85f, 0.45f, 0.12f, 1}),
                    At({0, 0.07f * i, 0}));
    return rope;
}

MeshData Saw(std::uint32_t) {
    MeshData saw = MeshBuilder::Box({0.7f, 0.02f, 0.16f}, kMetal);
    saw.Append(MeshBuilder::Box({0.22f, 0.06f, 0.12f}, {0.5f, 0.3f, 0.15f, 1}), At({-0.45f, 0, 0}));
    return saw;
}

MeshData Shovel(std::uint32_t) {
    MeshData shovel = MeshBuilder::Cylinder(0.03f, 0.9f, 5, kBark);
    shovel.Append(MeshBuilder::Box({0.25f, 0.32f, 0.03f}, {0.2f, 0.35f, 0.6f, 1}), At({0, 1.05f, 0}));
    return shovel;
}

MeshData Stones(std::uint32_t seed) {
    MeshData stones;
    for (int i = 0; i < 7; ++i) {
        // 0.8976 radians is a seventh of a full turn, so the seven stones close the ring evenly. A
        // different stone count needs a different step.
        float a = static_cast<float>(i) * 0.8976f;
        stones.Append(MeshBuilder::Rock(0.18f, 0.25f, seed + i, kRock),
                      At({0.55f * std::cos(a), 0.08f, 0.55f * std::sin(a)}, {}, {1, 0.7f, 1}));
    }
    return stones;
}

MeshData Firewood(std::uint32_t) {
    MeshData wood;
    // Four sticks, each turned 45 degrees further and leaning by 62, cross in a heap.
    for (int i = 0; i < 4; ++i)
        wood.Append(MeshBuilder::Cylinder(0.06f, 0.8f, 5, kDeadWood), At({0, 0.05f, 0}, {0, 45.0f * i, 62}));
    return wood;
}

// A dome dug into the drift: its mouth an arch of shadow framed by cut blocks, and the trodden floor
// running out in front of it. It faces -Z, where the fire spot is.
MeshData SnowCave(std::uint32_t) {
    const Color hollow{0.16f, 0.19f, 0.27f, 1};
    const Color cut{0.84f, 0.89f, 0.97f, 1};
    MeshData out;
    out.Append(MeshBuilder::Sphere(2.2f, 6, 12, kSnow), At({}, {}, {1.3f, 0.8f, 1.1f}));
    // The mouth: a low doorway under a round arch, cut into the dome's front.
    out.Append(MeshBuilder::Box({1.5f, 0.75f, 0.5f}, hollow), At({0, 0.38f, -2.2f}));
    // The cylinder is turned on its side to make the round top of the doorway, centred where the
    // box below ends. Its local z becomes the vertical, so the 0.85 lowers the arch: 0.75 * 0.85
    // puts its top about 0.64 above the centre.
    out.Append(MeshBuilder::Cylinder(0.75f, 0.5f, 10, hollow),
               At({0, 0.75f, -1.95f}, {-90, 0, 0}, {1, 1, 0.85f}));
    // Cut blocks round the arch.
    for (int i = 0; i <= 6; ++i) {
        // Seven blocks over half a turn, 30 degrees apart. Block 3 has angle 90 and lands at the
        // crown, x = 0 and y = 1.55, where its own tilt of 3 * 30 - 90 = 0 leaves it level; the
        // outer two are turned a quarter either way.
        float a = kPi * static_cast<float>(i) / 6.0f;
        Vec3 at{0.95f * std::cos(a), 0.75f + 0.8f * std::sin(a), -2.18f};
        out.Append(MeshBuilder::Box({0.34f, 0.26f, 0.3f}, cut),
                   At(at, {0, 0, static_cast<float>(i) * 30.0f - 90.0f}));
    }
    for (float x : {-0.95f, 0.95f})
        out.Append(MeshBuilder::Box({0.34f, 0.6f, 0.3f}, cut), At({x, 0.3f, -2.18f}));
    // The floor, trodden flat from the doorway out to where the fire is laid.
    out.Append(MeshBuilder::Cylinder(1.5f, 0.06f, 12, kSnowShade), At({0, 0.16f, -2.9f}, {}, {1, 1, 0.8f}));
    // Snow thrown out while digging, heaped to one side.
    out.Append(MeshBuilder::Rock(0.7f, 0.15f, 41, kSnow), At({-2.2f, 0.1f, -2.4f}, {}, {1.1f, 0.5f, 0.9f}));
    return out;
}

// The direction stand: a post with a square reading board on top, tipped towards its west side, where the
// bivouac site's view looks at it from. The board is a map of the directions (north is +Z and east +X, as
// the sun's path has it), each written at its own edge and reading the right way up from the west.
constexpr float kBoardSide = 0.6f;
constexpr float kBoardHeight = 1.2f;
constexpr float kBoardTilt = 55;
constexpr float kBoardThickness = 0.05f;

MeshData Stand(std::uint32_t) {
    MeshData stand = MeshBuilder::Cylinder(0.08f, kBoardHeight, 6, kDeadWood);
    const Mat4 board = At({0, kBoardHeight, 0}, {0, 0, kBoardTilt});
    stand.Append(MeshBuilder::Box({kBoardSide, kBoardThickness, kBoardSide}, {0.66f, 0.60f, 0.50f, 1}),
                 board);
    // A cross between the four directions, and snow along the board's upper edge.
    const Color groove{0.36f, 0.30f, 0.24f, 1};
    for (float turn : {0.0f, 90.0f})
        stand.Append(MeshBuilder::Box({0.2f, 0.004f, 0.012f}, groove),
                     board * At({0, kBoardThickness / 2, 0}, {0, turn, 0}));
    stand.Append(MeshBuilder::Box({0.05f, 0.04f, kBoardSide}, kSnow),
                 board * At({kBoardSide / 2 - 0.025f, kBoardThickness / 2 + 0.01f, 0}));
    return stand;
}

MeshData StandWriting(const std::vector<std::string>& writing, const SceneryBuilder::Writer& writer) {
    // North, east, south and west: where each lies on the board, on its top face.
    constexpr float edge = 0.18f;
    const Vec3 places[] = {{0, 0, edge}, {edge, 0, 0}, {0, 0, -edge}, {-edge, 0, 0}};
    const Mat4 board = At({0, kBoardHeight, 0}, {0, 0, kBoardTilt});
    // A line lies on the face with its top towards the east, so that it reads from the west.
    const Quat lying = Quat::Euler(0, 90, 0) * Quat::Euler(90, 0, 0);
    MeshData out;
    for (std::size_t i = 0; i < writing.size() && i < 4; ++i) {
        const Vec3 at = places[i] + Vec3{0, kBoardThickness / 2 + 0.002f, 0};
        out.Append(writer(writing[i], 0.095f), board * Mat4::TRS(at, lying, Vec3::One()));
    }
    return out;
}

MeshData Footprints(std::uint32_t) {
    MeshData steps;
    // Prints alternate between left and right every 0.7 units, so the trail starts at the prop's
    // origin and runs 6.3 units along +Z; the prop's rotation aims it.
    for (int i = 0; i < 10; ++i)
        steps.Append(MeshBuilder::Sphere(0.15f, 3, 6, kSnowShade),
                     At({(i % 2 ? 0.2f : -0.2f), -0.02f, 0.7f * i}, {}, {1, 0.06f, 1.6f}));
    return steps;
}

using MeshMaker = std::function<MeshData(std::uint32_t)>;

// Adapts a maker that needs no seed to the table's signature. The cache still keys on the seed, so
// such props share a mesh only when their seeds match too.
MeshMaker Solid(std::function<MeshData()> make) {
    return [make = std::move(make)](std::uint32_t) { return make(); };
}

const std::unordered_map<std::string, MeshMaker>& Makers() {
    static const std::unordered_map<std::string, MeshMaker> makers{
        {"pine", [](std::uint32_t s) { return Pine(s, 3, 1.0f); }},
        {"bigtree", [](std::uint32_t s) { return Pine(s, 5, 2.4f); }},
        {"rock", Rock},
        {"drift", Drift},
        {"cornice", Solid([] { return MeshBuilder::Rock(1.0f, 0.08f, 23, kSnow); })},
        {"log", Log},
        {"stump", Stump},
        {"ice", Solid([] { return MeshBuilder::Plane(1.0f, 1.0f, kIce); })},
        {"water", Solid([] {
             return MeshBuilder::Plane(1.0f, 1.0f, {0.08f, 0.17f, 0.24f, 1});
         })},
        {"cave", Cave},
        {"cliff", Cliff},
        {"icewall", Solid([] { return MeshBuilder::Rock(1.0f, 0.22f, 31, kIce); })},
        {"hut", Hut},
        {"pole", Pole},
        {"glove", Solid([] { return MeshBuilder::Sphere(0.14f, 3, 6, kRed); })},
        {"cap", Solid([] {
             return MeshBuilder::Sphere(0.16f, 3, 7, {0.2f, 0.35f, 0.75f, 1});
         })},
        {"knife", Knife},
        {"note", Solid([] {
             return MeshBuilder::Box({0.3f, 0.01f, 0.22f}, {0.96f, 0.93f, 0.82f, 1});
         })},
        {"pot", Solid([] {
             return MeshBuilder::Cylinder(0.2f, 0.24f, 8, {0.3f, 0.32f, 0.35f, 1});
         })},
        {"branch", Solid([] { return MeshBuilder::Cylinder(0.05f, 1.4f, 5, kBark); })},
        {"rope", Rope},
        {"saw", Saw},
        {"shovel", Shovel},
        {"sheet", Solid([] {
             return MeshBuilder::Box({0.35f, 0.01f, 0.25f}, kMetal);
         })},
        {"stones", Stones},
        {"firewood", Firewood},
        {"fire", Solid([] { return LivePropMesh("fire"); })},
        {"snowcave", SnowCave},
        {"stand", Stand},
        {"bottle", Solid([] {
             return MeshBuilder::Cylinder(0.08f, 0.3f, 7, {0.2f, 0.5f, 0.35f, 1});
         })},
        {"fish", Solid([] {
             return MeshBuilder::Sphere(0.12f, 3, 7, {0.6f, 0.66f, 0.7f, 1});
         })},
        {"crowbar", Solid([] {
             return MeshBuilder::Box({0.05f, 0.05f, 0.8f}, {0.6f, 0.15f, 0.1f, 1});
         })},
        {"glint", Solid([] {
             return MeshBuilder::Sphere(0.1f, 3, 6, {1.0f, 0.95f, 0.6f, 1});
         })},
        {"footprints", Footprints},
        {WayMarks::kWand, Solid(WayMarks::WandMesh)},
        {WayMarks::kStep, Solid(WayMarks::StepMesh)},
        {"crevasse", Solid([] {
             return MeshBuilder::Box({1.0f, 0.1f, 1.0f}, {0.12f, 0.2f, 0.3f, 1});
         })},
        {"hole", Solid([] {
             return MeshBuilder::Sphere(0.5f, 3, 8, {0.55f, 0.62f, 0.75f, 1});
         })},
        {"bark", Solid([] {
             return MeshBuilder::Box({0.3f, 0.3f, 0.08f}, {0.6f, 0.5f, 0.35f, 1});
         })},
        {"fog", Solid([] {
             return MeshBuilder::Sphere(1.0f, 4, 8, {0.86f, 0.89f, 0.94f, 1});
         })},
        {"sun", Solid([] { return LivePropMesh("sun"); })},
    };
    return makers;
}

// Target tile side in grid cells. BuildScenery divides with integers and never goes below one: 48
// cells give 6, 50 also give 6 with slightly larger tiles, and 5 cells give 1.
constexpr int kTerrainTileCells = 8;
// Every viewpoint stands over a grid line of its terrain and looks along it; on a regular grid that
// line of edges runs straight up the middle of the picture as a seam.
constexpr float kTerrainJitter = 0.3f;

TerrainPalette Palette() {
    TerrainPalette palette;
    // Same values as kSnow, so snow on props blends into the snow they stand on.
    palette.snow = {0.90f, 0.93f, 0.98f, 1};
    palette.rock = {0.36f, 0.37f, 0.42f, 1};
    return palette;
}

}  // namespace

// Builds a new mesh on every call and returns an empty one for an unknown kind. Code in this class
// goes through _Mesh to avoid the repeated work.
MeshData SceneryBuilder::PropMesh(const std::string& kind, std::uint32_t seed) {
    auto found = Makers().find(kind);
    return found == Makers().end() ? MeshData{} : found->second(seed);
}

MeshData SceneryBuilder::WritingMesh(const std::string& kind, const std::vector<std::string>& writing,
                                     const Writer& writer) {
    if (!writer || writing.empty()) return {};
    if (kind == "stand") return StandWriting(writing, writer);
    return {};
}

std::shared_ptr<MeshData> SceneryBuilder::_Mesh(const WorldProp& prop) {
    // A prop with writing has a mesh of its own.
    if (!prop.writing.empty() && writer) {
        auto mesh = std::make_shared<MeshData>(PropMesh(prop.kind, prop.seed));
        mesh->Append(WritingMesh(prop.kind, prop.writing, writer), Mat4::Identity());
        return mesh;
    }
    auto& mesh = _meshes[{prop.kind, prop.seed}];
    if (!mesh) mesh = std::make_shared<MeshData>(PropMesh(prop.kind, prop.seed));
    return mesh;
}

// The position is a separate argument because on terrain it differs from prop.position by the
// height of the ground.
void SceneryBuilder::_Prop(GameObject& parent, const WorldProp& prop, Vec3 position) {
    GameObject& object = GameObject::Create(prop.kind, &parent);
    object.transform().localPosition = position;
    object.transform().localRotation = Quat::Euler(prop.rotation);
    object.transform().localScale = prop.scale;
    // A live prop supplies its own parts, so the still mesh must not be added on top. For other
    // kinds BuildLiveProp answers false and leaves the object untouched.
    if (BuildLiveProp(object, prop)) return;
    object.AddComponent<MeshRenderer>().mesh = _Mesh(prop);
}

void SceneryBuilder::BuildScenery(GameObject& parent, const WorldScenery& scenery) {
    GameObject& root = GameObject::Create("scenery", &parent);
    if (const auto& t = scenery.terrain) {
        // The mesh is built around its own origin while HeightAt takes world positions, so the
        // centre is added: with the centre at (100, 50), local (0, 0) samples the world at (100,
        // 50).
        auto height = [&t](float x, float z) { return t->HeightAt(x + t->center.x, z + t->center.y); };
        GameObject& ground = GameObject::Create("terrain", &root);
        // The y stays 0 because the heights, base included, are already in the vertices.
        ground.transform().localPosition = {t->center.x, 0, t->center.y};
        MeshData whole = MeshBuilder::Terrain(height, t->size, t->cells, t->cells, Palette(), kTerrainJitter);
        // The props are part of the ground's mesh: one draw a tile, where a draw of each tree cost a software
        // GL about as much as the whole tile it stands on.
        Vec3 origin = ground.transform().localPosition;
        for (const WorldProp& prop : scenery.props) {
            // A prop's y counts from the ground: 0.5 over ground at height 4 gives 4.5. Live props
            // hang from `root` and use this position directly; merged ones become part of the mesh
            // under `ground`, so `origin` is taken off or they would be shifted by the terrain's
            // centre twice.
            Vec3 at{prop.position.x, t->HeightAt(prop.position.x, prop.position.z) + prop.position.y,
                    prop.position.z};
            // What moves or shines on its own keeps an object of its own.
            if (IsLiveProp(prop.kind))
                _Prop(root, prop, at);
            else
                whole.Append(*_Mesh(prop), Mat4::TRS(at - origin, Quat::Euler(prop.rotation), prop.scale));
        }
        // In tiles of about eight cells a side: the camera sees a few of them, and only those are drawn.
        for (MeshData& tile : whole.SplitIntoTiles(std::max(1, t->cells / kTerrainTileCells))) {
            auto& renderer = GameObject::Create("tile", &ground).AddComponent<MeshRenderer>();
            // Moving the tile out avoids copying its vertices; the split result is a temporary
            // that nothing reads afterwards.
            renderer.mesh = std::make_shared<MeshData>(std::move(tile));
            // Suitable for tiles because each mesh belongs to one renderer. Meshes from _Mesh stay
            // in the cache and are appended from again, so they need their vertices and _Prop
            // leaves this flag alone.
            renderer.dropVerticesOnceUploaded = true;
        }
        // The props have been placed by now; going on to the loop below would build them a second
        // time.
        return;
    }
    // With no ground to stand on, a prop's y is used as it is.
    for (const WorldProp& prop : scenery.props) _Prop(root, prop, prop.position);
}

// The props become direct children of the item, live kinds included, and draw on the same mesh
// cache as the scenery.
void SceneryBuilder::BuildModel(GameObject& item, const std::vector<WorldProp>& props) {
    for (const WorldProp& prop : props) _Prop(item, prop, prop.position);
}

// Winter air: blue shade, and a haze that swallows the far hills so that one scene is all the camera sees.
SceneEnvironment& BuildAir(GameObject& root) {
    // Each call adds a component, so call this once per root. The reference is returned so that
    // the caller can adjust the values for its scene.
    auto& air = root.AddComponent<SceneEnvironment>();
    Color haze{0.80f, 0.85f, 0.92f, 1};
    air.ambient = {0.52f, 0.57f, 0.68f, 1};
    air.fog = {true, haze, 1.4f};
    air.sky = {true, {0.40f, 0.58f, 0.84f, 1}, 0.5f};
    return air;
}

}  // namespace yuki
