/*
 * Checks how scenery described in JSON turns into meshes and objects, and how the live props
 * change over time. The content tests fill in a small tree from the World helper, send its text
 * through ContentNode::Parse and ReadWorldContent and, where objects matter, on to BuildWorld,
 * whose result they search by path. The mesh tests call SceneryBuilder directly and need no world.
 * The live prop tests reset the shared Time, build a prop in a living world and step it, because
 * the flicker and the sun's place show from frame to frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/events/CompassGimic.h"
#include "game/session/WorldBuilder.h"
#include "game/world/FieldItem.h"
#include "game/world/LiveProps.h"
#include "game/world/SceneryBuilder.h"
#include "game/world/TimeController.h"
#include "game/world/WorldContent.h"
#include "tests/support/Canvases.h"
#include "tests/support/ContentErrors.h"
#include "tests/support/Frames.h"

namespace yuki {
namespace {

using test::ScreenCanvas;

using test::ContentErrorOf;

using test::kFrame;

using nlohmann::json;

TEST(Scenery, EveryKindHasAShape) {
    for (const std::string& kind : PropKinds())
        EXPECT_GT(SceneryBuilder::PropMesh(kind, 1).triangleCount(), 0u) << kind;
}

TEST(Scenery, HillsRaiseChannelsCutAndTiltLeans) {
    WorldTerrain t;
    t.center = {100, 0};
    t.roughness = 0;
    t.tilt = {0, 0.5f};
    t.hills = {{{100, 20}, 6, 10}};
    t.channels = {{{80, -20}, {120, -20}, 4, 3}};
    EXPECT_FLOAT_EQ(t.HeightAt(100, 0), 0);
    EXPECT_FLOAT_EQ(t.HeightAt(100, 20), 10 + 6);
    EXPECT_FLOAT_EQ(t.HeightAt(100, -20), -10 - 3);
    EXPECT_FLOAT_EQ(t.HeightAt(100, -30), -15);
}

// Ten scenes with one view each, where scene 1 takes the given scenery and the single field item
// takes the given model. Inside this namespace the function hides the class of the same name,
// which is why the tests write yuki::World for the class.
json World(json scenery, json model) {
    json scenes = json::array();
    // The braces matter: a list of pairs that each begin with a string becomes an object, so the
    // views need one more pair of braces to be an array holding one object.
    for (int n = 0; n < 10; ++n) scenes.push_back({{"scene", n}, {"views", {{{"position", {0, 1, 0}}}}}});
    scenes[6]["zooms"] = {{{"position", {0, 1, 1}}}};
    scenes[1]["scenery"] = std::move(scenery);
    return {{"scenes", scenes},
            {"fieldItems", {{{"item", "Fish"}, {"scene", 1}, {"model", std::move(model)}}}}};
}

// The tree is written out and parsed again under the name w.json, so the messages begin with that
// name. Nothing is built here, so a fault has to be found while reading.
std::string ErrorOf(const json& w) {
    return ContentErrorOf([&] { ReadWorldContent(ContentNode::Parse(w.dump(), "w.json")); });
}

// Each tree holds a single fault, so the message does not depend on which check runs first. A bad
// value is named by its full path, with array positions counted from 0, while an unknown field is
// reported at the object that holds it.
TEST(Scenery, FaultsNameTheirPlace) {
    EXPECT_EQ(ErrorOf(World({{"props", {{{"kind", "palm"}}}}}, json::array())),
              "w.json: /scenes/1/scenery/props/0/kind: no prop kind \"palm\"");
    EXPECT_EQ(ErrorOf(World({{"terrain", {{"cells", 1}}}}, json::array())),
              "w.json: /scenes/1/scenery/terrain/cells: must be 2 to 200");
    EXPECT_EQ(ErrorOf(World(json::object(), {{{"kind", "fish"}, {"scale", {1, 0, 1}}}})),
              "w.json: /fieldItems/0/model/0/scale: must be above 0");
    EXPECT_EQ(ErrorOf(World({{"trees", 3}}, json::array())),
              "w.json: /scenes/1/scenery: unknown field \"trees\"");
}

// A prop stands on the ground, drawn as part of the ground's tiles; an item's model goes with the item,
// so hiding the item hides it.
TEST(Scenery, PropsStandOnTheGroundAndModelsFollowTheirItem) {
    yuki::World world;
    // The ground is flat at height 2, and the rock's own y of 0.5 is counted from the ground, so
    // its origin ends up at 2.5.
    json w = World({{"terrain", {{"roughness", 0}, {"base", 2}}},
                    {"props", {{{"kind", "rock"}, {"position", {3, 0.5, 4}}}}}},
                   {{{"kind", "fish"}}});
    WorldObjects objects = BuildWorld(ReadWorldContent(ContentNode::Parse(w.dump(), "w.json")));
    Transform* terrain = objects.root->transform().Find("1/scenery/terrain");
    ASSERT_NE(terrain, nullptr);
    std::size_t triangles = 0;
    float top = -1e9f;
    for (MeshRenderer* tile : terrain->gameObject().GetComponentsInChildren<MeshRenderer>()) {
        triangles += tile->mesh->triangleCount();
        top = std::max(top, tile->mesh->ComputeBounds().max.y);
    }
    WorldTerrain bare;
    bare.roughness = 0;
    MeshData rock = SceneryBuilder::PropMesh("rock", 0);
    // The JSON leaves the cell count alone, so a default WorldTerrain supplies it. Each cell is
    // two triangles, and the sum comes out right only if the rock was merged into the tiles
    // exactly once.
    EXPECT_EQ(triangles, 2u * static_cast<std::size_t>(bare.cells * bare.cells) + rock.triangleCount());
    EXPECT_NEAR(top, 2.5f + rock.ComputeBounds().max.y, 1e-4f);
    GameObject& fish = objects.fieldItems[0]->gameObject();
    Transform* model = fish.transform().Find("fish");
    ASSERT_NE(model, nullptr);
    EXPECT_NE(model->gameObject().GetComponent<MeshRenderer>(), nullptr);
    // The item alone is switched off, so the model has to be a descendant of it for
    // activeInHierarchy to turn false.
    fish.SetActive(false);
    EXPECT_FALSE(model->gameObject().activeInHierarchy());
}

// Tapping the orientation stand places the part; what then shows is the field's model of the part on it.
TEST(Scenery, TheOrientationStandTakesThePartAndShowsTheFieldsModelOfIt) {
    yuki::World world;
    json w = World(json::object(), json::array());
    w["scenes"][7]["event"] = {
        {{"event", "CompassPart_Set"}, {"shapes", {{{"kind", "box"}, {"size", {1, 1, 1}}}}}}};
    // The event is spelled CompassPart_Set and the item Compass_Part_Set, and both spellings are
    // needed as they stand. The helper has already put the fish at index 0, so this item becomes
    // fieldItems[1].
    w["fieldItems"].push_back({{"item", "Compass_Part_Set"}, {"scene", 7}, {"active", false}});
    WorldObjects objects = BuildWorld(ReadWorldContent(ContentNode::Parse(w.dump(), "w.json")));
    Transform* stand = objects.root->transform().Find("7/event/CompassPart_Set/0");
    ASSERT_NE(stand, nullptr);
    auto* gimic = stand->gameObject().GetComponent<CompassGimic>();
    ASSERT_NE(gimic, nullptr);
    EXPECT_EQ(gimic->compass_part, &objects.fieldItems[1]->gameObject());
}

// The stand's board carries each direction's line at its own edge, on the face the bivouac site's view looks
// at (tipped towards the west), reading the right way up from there: north (+Z) on the viewer's left.
TEST(Scenery, TheDirectionStandCarriesItsSignsAtTheirEdges) {
    const std::vector<std::string> writing{"北★", "東■", "南▲", "西●"};
    std::vector<std::string> written;
    // Each line a small flat square facing -Z, marked by the line it stands for.
    SceneryBuilder::Writer writer = [&](std::string_view line, float height) {
        written.emplace_back(line);
        MeshData mark;
        Vec3 a{-height, height / 2, 0}, b{height, height / 2, 0}, c{height, -height / 2, 0};
        mark.AddTriangleFacing(a, b, c, {0, 0, -1}, Color::Black());
        return mark;
    };
    MeshData ink = SceneryBuilder::WritingMesh("stand", writing, writer);
    EXPECT_EQ(written, writing);
    ASSERT_EQ(ink.triangleCount(), 4u);
    std::vector<Vec3> middles;
    // Triangle t owns vertices 3t to 3t + 2, in the order the lines were written, so t = 2 reads
    // vertices 6 to 8, the south line.
    for (std::size_t t = 0; t < 4; ++t) {
        Vec3 m = (ink.vertices[t * 3].position + ink.vertices[t * 3 + 1].position +
                  ink.vertices[t * 3 + 2].position) *
                 (1.0f / 3);
        middles.push_back(m);
        const Vec3 normal = ink.vertices[t * 3].normal;
        EXPECT_LT(normal.x, -0.5f) << "faces the west";
        EXPECT_GT(normal.y, 0.3f) << "faces up";
        // Its top runs east: from the west the line stands upright.
        const Vec3 along = ink.vertices[t * 3 + 1].position - ink.vertices[t * 3].position;
        // A viewer in the west looks along +X and has south, which is -Z, on the right, so z has
        // to fall from the line's start to its end.
        EXPECT_LT(along.z, -0.01f) << "the line runs to the viewer's right, the south";
    }
    EXPECT_GT(middles[0].z, middles[2].z + 0.2f) << "north lies north of south";
    EXPECT_GT(middles[1].x, middles[3].x + 0.1f) << "east lies east of west";
    // A stand with nothing written, or no writer, carries nothing; other kinds carry no writing.
    EXPECT_EQ(SceneryBuilder::WritingMesh("stand", {}, writer).triangleCount(), 0u);
    EXPECT_EQ(SceneryBuilder::WritingMesh("stand", writing, nullptr).triangleCount(), 0u);
    EXPECT_EQ(SceneryBuilder::WritingMesh("rock", writing, writer).triangleCount(), 0u);
}

// The shipped stand carries its signs, as the stand's engraving reads them.
TEST(Scenery, TheShippedStandIsWrittenAsItsEngravingReads) {
    ContentNode root = ContentNode::LoadFile(YUKI_WORLD_JSON);
    WorldContent world = ReadWorldContent(root);
    std::vector<std::string> writing;
    // If no stand were found the list would stay empty and the comparison would fail, so a missing
    // stand is caught too.
    for (const WorldProp& prop : world.scenes[7].scenery.props)
        if (prop.kind == "stand") writing = prop.writing;
    EXPECT_EQ(writing, (std::vector<std::string>{"北★", "東■", "南▲", "西●"}));
}

}  // namespace
}  // namespace yuki

namespace yuki {
namespace {

WorldProp OfKind(std::string kind) {
    WorldProp prop;
    prop.kind = std::move(kind);
    return prop;
}

// The lit fire is logs under glowing flames that change shape, and a light whose strength breathes.
TEST(LiveProps, TheFireFlickersAndItsLightBreathes) {
    Time::Reset();
    yuki::World world;
    GameObject& fire = GameObject::Create("fire");
    ASSERT_TRUE(BuildLiveProp(fire, OfKind("fire")));
    auto* light = fire.GetComponentInChildren<Light>();
    ASSERT_NE(light, nullptr);
    EXPECT_EQ(light->type, Light::Type::Point);
    int glowing = 0;
    for (MeshRenderer* part : fire.GetComponentsInChildren<MeshRenderer>()) glowing += part->glow > 0;
    EXPECT_GE(glowing, 4) << "flames and embers shine";
    EXPECT_NE(fire.transform().Find("logs"), nullptr);
    // The flame is looked up once and its scale read again after each step; at(0) throws on an
    // empty list, so a fire without flames fails here.
    Transform& flame = fire.GetComponent<FireFlicker>()->flames.at(0)->transform();
    float least = 1e9f, most = 0, shortest = 1e9f, tallest = 0;
    // Ninety frames are three seconds. The extremes start beyond reach, so the first frame already
    // replaces them.
    for (int i = 0; i < 90; ++i) {
        world.Step(kFrame);
        least = std::min(least, light->intensity);
        most = std::max(most, light->intensity);
        shortest = std::min(shortest, flame.localScale.y);
        tallest = std::max(tallest, flame.localScale.y);
    }
    // The swing is measured against the peak: a light that reaches 2 has to drop below 1.5 at some
    // point.
    EXPECT_GT(most - least, 0.25f * most) << "the light breathes";
    EXPECT_GT(least, 0.0f);
    EXPECT_GT(tallest - shortest, 0.2f) << "the flame flickers";
}

// The ridge's sun climbs and sets with the clock and turns orange as the day runs out.
TEST(LiveProps, TheSunIsLowAndWarmAtTheDaysEnd) {
    Time::Reset();
    yuki::World world;
    GameObject& canvas = ScreenCanvas("canvas");
    GameObject& light = GameObject::Create("sunLight");
    // The clock is handed the light's transform, not the visible sun's, so the disc has to follow
    // the time on its own.
    TimeController& clock = BuildTimeController(canvas, light.transform());
    GameObject& sun = GameObject::Create("sun");
    sun.transform().localPosition = {0, 5, 60};
    ASSERT_TRUE(BuildLiveProp(sun, OfKind("sun")));
    auto* disc = sun.GetComponentInChildren<MeshRenderer>();
    ASSERT_NE(disc, nullptr);
    EXPECT_EQ(disc->glow, 1.0f);
    // The step after setting the time lets the sun catch up. The pair holds copies, so the noon
    // values survive the second call, which changes the same disc.
    auto at = [&](float minutes) {
        clock.SetCurrentTime(minutes);
        world.Step(kFrame);
        return std::pair{sun.transform().localPosition.y, disc->tint};
    };
    // The day has 500 minutes, so 250 is its middle and 480 is twenty minutes before its end.
    auto [noonHeight, noon] = at(250);
    auto [lateHeight, late] = at(480);
    EXPECT_GT(noonHeight, lateHeight + 8);
    EXPECT_GT(lateHeight, 3.0f) << "still above the horizon point";
    EXPECT_LT(late.b, noon.b - 0.3f) << "warmer";
    EXPECT_LT(late.g, noon.g - 0.2f);
    EXPECT_LT(noon.a, 1.0f) << "its halo is blended over the sky";
}

}  // namespace
}  // namespace yuki
