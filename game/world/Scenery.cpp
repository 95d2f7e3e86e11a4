/*
 * Reads authored scenery into terrain and prop records, and computes the ground's height from the
 * terrain record. Each reader first checks the field names, then fills gaps with defaults and
 * reports bad values on the node that holds them. The height is worked out afresh on each call
 * from the tilt, hills, channels and seeded noise, so equal records give equal ground.
 */
#include "game/world/Scenery.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>

namespace yuki {
namespace {

// The second number is a world z, though it is stored in the vector's y; the height code reads it
// back that way.
Vec2 ReadVec2(const ContentNode& node) {
    if (!node.isArray() || node.size() != 2) node.Fail("expected two numbers [x, z]");
    return {node.At(0).Float(), node.At(1).Float()};
}

// Only a missing key gives the fallback; a malformed value still fails.
Vec2 ReadVec2(const ContentNode& node, std::string_view key, Vec2 fallback) {
    auto found = node.Find(key);
    return found ? ReadVec2(*found) : fallback;
}

Vec3 ReadVec3(const ContentNode& node, std::string_view key, Vec3 fallback) {
    auto found = node.Find(key);
    if (!found) return fallback;
    if (!found->isArray() || found->size() != 3) found->Fail("expected three numbers [x, y, z]");
    return {found->At(0).Float(), found->At(1).Float(), found->At(2).Float()};
}

float ReadPositive(const ContentNode& node, std::string_view key, float fallback) {
    if (!node.Has(key)) return fallback;
    float value = node[key].Float();
    // Written as a negated comparison so that a NaN is refused too.
    if (!(value > 0)) node[key].Fail("must be above 0");
    return value;
}

// Gives a repeatable value from 0 to 1 for a grid point. The arithmetic is unsigned, so overflow
// wraps in a defined way and negative coordinates work.
float Hash(int x, int z, std::uint32_t seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(z) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return static_cast<float>((h ^ (h >> 16)) & 0xffffu) / 65535.0f;
}

float ValueNoise(float x, float z, std::uint32_t seed) {
    // Floor, not truncation, keeps the fraction within 0 to 1 below zero: x = -0.25 gives cell -1
    // and fraction 0.75.
    int ix = static_cast<int>(std::floor(x)), iz = static_cast<int>(std::floor(z));
    float fx = x - static_cast<float>(ix), fz = z - static_cast<float>(iz);
    // Eases the fraction so that the slope is 0 at cell borders and neighbouring cells join
    // without a crease.
    float sx = fx * fx * (3 - 2 * fx), sz = fz * fz * (3 - 2 * fz);
    float a = Lerp(Hash(ix, iz, seed), Hash(ix + 1, iz, seed), sx);
    float b = Lerp(Hash(ix, iz + 1, seed), Hash(ix + 1, iz + 1, seed), sx);
    return Lerp(a, b, sz);
}

// A smooth bump: 1 at the middle, 0 from `radius` on.
float Bump(float distance, float radius) {
    // With radius 10, a distance of 5 gives t = 0.75 and a result of 0.5625. The radius must not
    // be 0, which ReadPositive ensures for authored hills and channels.
    float t = std::max(0.0f, 1.0f - (distance * distance) / (radius * radius));
    return t * t;
}

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    Vec2 ab{b.x - a.x, b.y - a.y};
    float length2 = ab.x * ab.x + ab.y * ab.y;
    // Clamping measures past an end to that end: from (0, 0) to (10, 0), the point (13, 4) is 5
    // away. A segment of no length counts as its start point.
    float t =
        length2 > 0 ? std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2, 0.0f, 1.0f) : 0.0f;
    float dx = p.x - (a.x + ab.x * t), dz = p.y - (a.y + ab.y * t);
    return std::sqrt(dx * dx + dz * dz);
}

WorldTerrain ReadTerrain(const ContentNode& n) {
    n.CheckFields({"center", "size", "cells", "base", "tilt", "roughness", "seed", "hills", "channels"});
    WorldTerrain t;
    t.center = ReadVec2(n, "center", {});
    t.size = ReadVec2(n, "size", t.size);
    // The default size and cell count pass their checks, so a failure here concerns an authored
    // value.
    if (!(t.size.x > 0 && t.size.y > 0)) n["size"].Fail("must be above 0");
    t.cells = n.Int("cells", t.cells);
    if (t.cells < 2 || t.cells > 200) n["cells"].Fail("must be 2 to 200");
    t.base = n.Float("base", 0);
    t.tilt = ReadVec2(n, "tilt", {});
    t.roughness = n.Float("roughness", t.roughness);
    t.seed = static_cast<std::uint32_t>(n.Int("seed", 1));
    if (auto hills = n.Find("hills"))
        hills->Each([&](const ContentNode& h) {
            h.CheckFields({"center", "height", "radius"});
            t.hills.push_back({ReadVec2(h["center"]), h["height"].Float(), ReadPositive(h, "radius", 1)});
        });
    if (auto channels = n.Find("channels"))
        channels->Each([&](const ContentNode& c) {
            c.CheckFields({"from", "to", "width", "depth"});
            t.channels.push_back(
                {ReadVec2(c["from"]), ReadVec2(c["to"]), ReadPositive(c, "width", 1), c["depth"].Float()});
        });
    return t;
}

WorldProp ReadProp(const ContentNode& n) {
    n.CheckFields({"kind", "position", "rotation", "scale", "seed", "writing"});
    WorldProp prop;
    prop.kind = n["kind"].String();
    const auto& kinds = PropKinds();
    if (std::find(kinds.begin(), kinds.end(), prop.kind) == kinds.end())
        n["kind"].Fail("no prop kind \"" + prop.kind + "\"");
    prop.position = ReadVec3(n, "position", Vec3::Zero());
    prop.rotation = ReadVec3(n, "rotation", Vec3::Zero());
    prop.scale = ReadVec3(n, "scale", Vec3::One());
    if (n.Has("scale") && !(prop.scale.x > 0 && prop.scale.y > 0 && prop.scale.z > 0))
        n["scale"].Fail("must be above 0");
    prop.seed = static_cast<std::uint32_t>(n.Int("seed", 0));
    if (n.Has("writing")) prop.writing = n["writing"].Strings();
    return prop;
}

}  // namespace

float WorldTerrain::HeightAt(float x, float z) const {
    float h = base + tilt.x * (x - center.x) + tilt.y * (z - center.y);
    for (const WorldHill& hill : hills) {
        float dx = x - hill.center.x, dz = z - hill.center.y;
        h += hill.height * Bump(std::sqrt(dx * dx + dz * dz), hill.radius);
    }
    // Width is the reach to each side of the centre line: with depth 2 and width 4, a point 2 away
    // sinks by 1.125. Overlapping channels add up.
    for (const WorldChannel& c : channels)
        h -= c.depth * Bump(DistanceToSegment({x, z}, c.from, c.to), c.width);
    // The two noise layers sum to 0 to 1.5, which the next line maps to -1 to 1, so roughness is
    // the greatest rise or fall: a sum of 1.2 at roughness 0.3 adds 0.18.
    float rough = ValueNoise(x * 0.15f, z * 0.15f, seed) + 0.5f * ValueNoise(x * 0.4f, z * 0.4f, seed + 7);
    return h + roughness * (rough / 1.5f - 0.5f) * 2.0f;
}

// ReadProp refuses kinds not listed here. A new kind also needs a maker in the scenery builder,
// which otherwise returns an empty mesh.
const std::vector<std::string>& PropKinds() {
    static const std::vector<std::string> kinds{
        "pine",   "bigtree",    "rock",     "drift",    "cornice", "log",    "stump",  "ice",
        "water",  "cave",       "cliff",    "icewall",  "hut",     "pole",   "glove",  "cap",
        "knife",  "note",       "pot",      "branch",   "rope",    "saw",    "shovel", "sheet",
        "stones", "firewood",   "fire",     "snowcave", "stand",   "bottle", "fish",   "crowbar",
        "glint",  "footprints", "crevasse", "hole",     "bark",    "fog",    "sun"};
    return kinds;
}

WorldScenery ReadScenery(const ContentNode& node) {
    node.CheckFields({"terrain", "props"});
    WorldScenery scenery;
    // Without a terrain the builder places props at their authored height, not above any ground.
    if (auto terrain = node.Find("terrain")) scenery.terrain = ReadTerrain(*terrain);
    if (auto props = node.Find("props")) scenery.props = ReadProps(*props);
    return scenery;
}

std::vector<WorldProp> ReadProps(const ContentNode& list) {
    std::vector<WorldProp> props;
    list.Each([&](const ContentNode& n) { props.push_back(ReadProp(n)); });
    return props;
}

}  // namespace yuki
