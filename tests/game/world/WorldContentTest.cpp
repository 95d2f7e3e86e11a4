/*
 * Checks that world JSON is read with its defaults, that a fault in it gives one exact message,
 * and that built objects can be found by path. The reading tests start from SmallWorld(), a small
 * valid document that is dumped to text and parsed again as w.json. Each fault case alters a copy
 * of its own, so no case sees another's change. The last test looks instead at the objects and
 * camera lists its fixture holds.
 */
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>

#include "game/world/ButtonStateForPos.h"
#include "game/world/WorldContent.h"
#include "tests/game/world/NavigationFixture.h"
#include "tests/support/ContentErrors.h"

namespace yuki::test {
namespace {

using nlohmann::json;

json Box() { return {{"kind", "box"}, {"center", {0, 0, 1}}, {"size", {1, 1, 1}}}; }

// Ten scenes of one viewpoint; scene 0 has a zoom point and one target of each kind.
json SmallWorld() {
    json scenes = json::array();
    // A scene's number must equal its place in the array, so n serves as both; 4 at place 3 is
    // refused with "must be 3". The extra braces around position make views an array holding one
    // object. Ten is the fewest scenes the reader accepts.
    for (int n = 0; n < 10; ++n) scenes.push_back({{"scene", n}, {"views", {{{"position", {n, 0, 0}}}}}});
    scenes[0]["zooms"] = {
        {{"position", {0, 1, 1}}, {"rotation", {10, 0, 0}}, {"hide", {"turnLeft"}}, {"dark", true}}};
    scenes[0]["move"] = {{{"to", 1}, {"shapes", {Box()}}}};
    scenes[0]["event"] = {{{"event", "Fishing"}, {"subType", 1}, {"shapes", {Box()}}}};
    // The number is an index into this scene's zooms, which has one entry, so 0 is the one valid
    // value. The sphere gives no center, which a sphere may leave out.
    scenes[0]["zoom"] = {{{"zoom", 0}, {"shapes", {{{"kind", "sphere"}, {"radius", 0.5}}}}}};
    // Scene 6 must have a zoom point 0, so without this line the small world would not be valid.
    scenes[6]["zooms"] = {{{"position", {6, 1, 1}}}};
    // The item gives no name, so it is named after its item, Knife. It needs no shapes either, as
    // long as it has no event.
    return {{"scenes", scenes}, {"fieldItems", {{{"item", "Knife"}, {"scene", 0}}}}};
}

TEST(WorldContent, ASmallWorldReadsWithItsDefaults) {
    WorldContent w = ReadWorldContent(ContentNode::Parse(SmallWorld().dump(), "w.json"));
    ASSERT_EQ(w.scenes.size(), 10u);
    EXPECT_FALSE(w.scenes[0].views[0].buttons.has_value());
    // Must hold before the next lines dereference the optional. A viewpoint without a hide list
    // has no value here at all, rather than flags that are all off.
    ASSERT_TRUE(w.scenes[0].zooms[0].buttons.has_value());
    EXPECT_TRUE(w.scenes[0].zooms[0].buttons->turnLeftButtonOff);
    EXPECT_FALSE(w.scenes[0].zooms[0].buttons->turnRightButtonOff);
    EXPECT_TRUE(w.scenes[0].zooms[0].dark);
    EXPECT_FALSE(w.scenes[0].views[0].dark);
    EXPECT_EQ(w.scenes[0].event[0].event, EventName::Fishing);
    EXPECT_EQ(w.scenes[0].zoom[0].target.shapes[0].kind, WorldShape::Kind::Sphere);
    ASSERT_EQ(w.fieldItems.size(), 1u);
    EXPECT_EQ(w.fieldItems[0].name, "Knife");
    EXPECT_TRUE(w.fieldItems[0].active);
}

// Places are slash paths with array indexes from 0. A wrong value is reported at the value itself,
// as in /scenes/0/move/0/to, while a missing or unknown field or a duplicate is reported at the
// object concerned, as in /scenes/0/move/1.
TEST(WorldContent, EachFaultStopsTheLoadWithFilePlaceAndReason) {
    struct Case {
        std::function<void(json&)> change;
        std::string error;
    };
    for (const Case& c : std::vector<Case>{
             {[](json& w) { w["scenes"].erase(9); }, "w.json: /scenes: needs at least 10 scenes, has 9"},
             {[](json& w) { w["scenes"][3]["scene"] = 4; }, "w.json: /scenes/3/scene: must be 3"},
             {[](json& w) { w["scenes"][2]["views"] = json::array(); },
              "w.json: /scenes/2/views: needs at least one viewpoint"},
             {[](json& w) { w["scenes"][0]["move"][0]["to"] = 10; },
              "w.json: /scenes/0/move/0/to: no scene 10 (the world has 10)"},
             {[](json& w) { w["scenes"][0]["move"][0]["to"] = 0; },
              "w.json: /scenes/0/move/0/to: moves to its own scene"},
             {[](json& w) { w["scenes"][0]["move"].push_back(w["scenes"][0]["move"][0]); },
              "w.json: /scenes/0/move/1: a second move target named \"1\""},
             {[](json& w) { w["scenes"][0]["zoom"][0]["zoom"] = 1; },
              "w.json: /scenes/0/zoom/0/zoom: scene 0 has no zoom point 1"},
             {[](json& w) { w["scenes"][0]["event"][0]["event"] = "Fishin"; },
              "w.json: /scenes/0/event/0/event: unknown name \"Fishin\""},
             {[](json& w) { w["scenes"][0]["event"][0]["event"] = "NONE"; },
              "w.json: /scenes/0/event/0/event: NONE names nothing"},
             {[](json& w) { w["scenes"][0]["views"][0]["hdie"] = json::array(); },
              "w.json: /scenes/0/views/0: unknown field \"hdie\""},
             {[](json& w) { w["scenes"][0]["zooms"][0]["dark"] = "yes"; },
              "w.json: /scenes/0/zooms/0/dark: expected true or false"},
             {[](json& w) { w["scenes"][0]["zooms"][0]["hide"] = {"turnleft"}; },
              "w.json: /scenes/0/zooms/0/hide/0: expected \"turnRight\", \"zoomOff\" or \"turnLeft\""},
             {[](json& w) {
                  w["scenes"][0]["views"][0]["position"] = {1, 2};
              },
              "w.json: /scenes/0/views/0/position: expected three numbers [x, y, z]"},
             {[](json& w) { w["scenes"][0]["move"][0].erase("shapes"); },
              "w.json: /scenes/0/move/0: needs at least one shape in \"shapes\""},
             {[](json& w) { w["scenes"][0]["move"][0]["shapes"][0]["size"][1] = 0; },
              "w.json: /scenes/0/move/0/shapes/0/size/1: must be above 0"},
             {[](json& w) { w["scenes"][0]["move"][0]["shapes"][0]["kind"] = "cone"; },
              "w.json: /scenes/0/move/0/shapes/0/kind: expected \"box\" or \"sphere\""},
             {[](json& w) { w["scenes"][6].erase("zooms"); },
              "w.json: /scenes/6: needs zoom point 0, where bonus mode starts"},
             {[](json& w) { w["fieldItems"][0]["scene"] = 11; },
              "w.json: /fieldItems/0/scene: no scene 11 (the world has 10)"},
             {[](json& w) { w["fieldItems"].push_back(w["fieldItems"][0]); },
              "w.json: /fieldItems/1: a second \"Knife\" in scene 0; give one a \"name\""},
             {[](json& w) { w["fieldItems"][0]["zoom"] = 1; },
              "w.json: /fieldItems/0/zoom: scene 0 has no zoom point 1"},
             {[](json& w) { w["fieldItems"][0]["event"] = "CanBivouac"; },
              "w.json: /fieldItems/0: needs at least one shape in \"shapes\""},
             {[](json& w) { w["fieldItems"][0]["subType"] = 1; },
              "w.json: /fieldItems/0/subType: belongs to an \"event\""},
             {[](json& w) { w["fieldItems"][0]["name"] = "a/b"; },
              "w.json: /fieldItems/0/name: must be a non-empty name without \"/\""},
         }) {
        json w = SmallWorld();
        c.change(w);
        // A load that throws no ContentError gives an empty string, which matches none of the
        // cases, so a fault let through fails the test as well.
        EXPECT_EQ(ContentErrorOf([&] { ReadWorldContent(ContentNode::Parse(w.dump(), "w.json")); }), c.error);
    }
    EXPECT_EQ(ContentErrorOf([] { LoadWorldContent("/nonexistent/world.json"); }),
              "/nonexistent/world.json: cannot be read");
}

using WorldBuild = NavigationFixture;

TEST_F(WorldBuild, TargetsCarryTheirStableNamesAndViewpointsTheirFlags) {
    // A path holds the scene number, the kind of target and its name. EXPECT lets the loop go on
    // after a miss, so one run reports each missing path.
    for (const char* path : {"world/0/move/1", "world/0/event/BadEnd1/0", "world/0/zoom/0", "world/1/move/2",
                             "world/0/items/Knife", "world/2/items/Knife2", "world/1/items/Obstacle_tree"})
        EXPECT_NE(world.Find(path), nullptr) << path;
    EXPECT_EQ(objects.cameraPositionsList[0].List.size(), 4u);
    EXPECT_EQ(objects.cameraPositionsList[6].ZoomList.size(), 2u);
    // Viewpoints 3 and 2 of the same scene differ, so the component belongs to a single viewpoint
    // and not to the scene as a whole.
    EXPECT_NE(objects.cameraPositionsList[0].List[3]->gameObject().GetComponent<ButtonStateForPos>(),
              nullptr);
    EXPECT_EQ(objects.cameraPositionsList[0].List[2]->gameObject().GetComponent<ButtonStateForPos>(),
              nullptr);
    EXPECT_FALSE(Find("world/2/items/Saw").activeSelf());
}

}  // namespace
}  // namespace yuki::test
