/*
 * Turns a content tree into the world's scenes and field items, checking each value as it is read
 * and reporting a bad one on the node that holds it. Scenes are read first, each by a SceneReader
 * that knows its own index and the total count; field items follow, because their scene and zoom
 * numbers are checked against the finished scenes. Later steps use values that earlier checks have
 * passed, such as a scene number used as an index, so the code counts on Fail not returning.
 */
#include "game/world/WorldContent.h"

#include <algorithm>
#include <initializer_list>
#include <set>
#include <string_view>

#include "game/foundation/ContentLists.h"

namespace yuki {
namespace {

Vec3 ReadVec3(const ContentNode& node) {
    if (!node.isArray() || node.size() != 3) node.Fail("expected three numbers [x, y, z]");
    return {node.At(0).Float(), node.At(1).Float(), node.At(2).Float()};
}

// The fallback stands in only for a missing key; a key that is present but malformed still fails.
Vec3 ReadVec3(const ContentNode& node, std::string_view key, Vec3 fallback) {
    auto found = node.Find(key);
    return found ? ReadVec3(*found) : fallback;
}

float ReadPositive(const ContentNode& node) {
    float value = node.Float();
    // Written as a negated test so that NaN, which compares false with everything, is refused
    // along with zero and negative numbers.
    if (!(value > 0)) node.Fail("must be above 0");
    return value;
}

// The allowed fields are checked inside each branch because they depend on the kind: a box with a
// "radius" is an error, and so is a sphere with a "size".
WorldShape ReadShape(const ContentNode& n) {
    WorldShape shape;
    std::string kind = n["kind"].String();
    shape.center = ReadVec3(n, "center", Vec3::Zero());
    if (kind == "box") {
        n.CheckFields({"kind", "center", "size"});
        shape.kind = WorldShape::Kind::Box;
        ContentNode size = n["size"];
        shape.size = ReadVec3(size);
        // ReadPositive is called for its check alone, axis by axis, so that the failure points at
        // the bad number and not at the whole size.
        for (std::size_t axis = 0; axis < 3; ++axis) ReadPositive(size.At(axis));
    } else if (kind == "sphere") {
        n.CheckFields({"kind", "center", "radius"});
        shape.kind = WorldShape::Kind::Sphere;
        shape.radius = ReadPositive(n["radius"]);
    } else {
        n["kind"].Fail("expected \"box\" or \"sphere\"");
    }
    return shape;
}

// Position and rotation default to zero. Move, event and zoom targets pass true for `needsShapes`,
// since they exist to be tapped; field items pass false and are checked later, once it is known
// whether they answer a tap.
WorldTarget ReadTarget(const ContentNode& n, bool needsShapes) {
    WorldTarget target{ReadVec3(n, "position", Vec3::Zero()), ReadVec3(n, "rotation", Vec3::Zero()), {}};
    if (auto shapes = n.Find("shapes"))
        shapes->Each([&](const ContentNode& s) { target.shapes.push_back(ReadShape(s)); });
    if (needsShapes && target.shapes.empty()) n.Fail("needs at least one shape in \"shapes\"");
    return target;
}

WorldButtonFlags ReadButtonFlags(const ContentNode& hide) {
    WorldButtonFlags flags;
    std::set<std::string> seen;
    hide.Each([&](const ContentNode& n) {
        std::string name = n.String();
        // insert reports false for a name already in the set, which is how a repeated entry is
        // caught.
        if (!seen.insert(name).second) n.Fail("\"" + name + "\" appears twice");
        if (name == "turnRight")
            flags.turnRightButtonOff = true;
        else if (name == "zoomOff")
            flags.turnZoomButtonOff = true;
        else if (name == "turnLeft")
            flags.turnLeftButtonOff = true;
        else
            n.Fail("expected \"turnRight\", \"zoomOff\" or \"turnLeft\"");
    });
    return flags;
}

std::vector<WorldViewpoint> ReadViewpoints(const ContentNode& list) {
    std::vector<WorldViewpoint> points;
    list.Each([&](const ContentNode& n) {
        n.CheckFields({"position", "rotation", "hide", "dark"});
        WorldViewpoint point{ReadVec3(n["position"]), ReadVec3(n, "rotation", Vec3::Zero()), std::nullopt};
        // Without "hide" the viewpoint has no flags of its own. An empty list is different: it
        // sets `buttons` to a default WorldButtonFlags.
        if (auto hide = n.Find("hide")) point.buttons = ReadButtonFlags(*hide);
        if (auto dark = n.Find("dark")) point.dark = dark->Bool();
        points.push_back(point);
    });
    return points;
}

template <class E>
E ReadNamed(const ContentNode& n) {
    E value = ReadEnum<E>(n);
    // NONE is a real member of the enum, so it needs a refusal of its own here.
    if (value == E::NONE) n.Fail("NONE names nothing");
    return value;
}

// Reads one group of tap targets; `read` gives a target and the name its object will carry.
template <class T, class Read>
std::vector<T> ReadGroup(const ContentNode& scene, std::string_view key, Read read) {
    std::vector<T> group;
    auto list = scene.Find(key);
    // A missing group is allowed and gives an empty list.
    if (!list) return group;
    // The set lives for one call, so names must differ only within a group: a move target "1" and
    // a zoom target "1" can share a scene.
    std::set<std::string> names;
    list->Each([&](const ContentNode& n) {
        auto [target, name] = read(n);
        if (!names.insert(name).second)
            n.Fail("a second " + std::string(key) + " target named \"" + name + "\"");
        group.push_back(std::move(target));
    });
    return group;
}

// Reads one scene. `sceneCount` is the size of the whole list, known beforehand, so that a move
// target can point at a scene that has not been read yet.
struct SceneReader {
    std::int32_t sceneCount;
    std::int32_t scene;

    WorldScene Read(const ContentNode& n) const {
        n.CheckFields({"scene", "name", "views", "zooms", "move", "event", "zoom", "scenery"});
        // The written number must match the scene's place in the list, because other entries refer
        // to scenes by index.
        if (n["scene"].Int() != scene) n["scene"].Fail("must be " + std::to_string(scene));
        WorldScene s;
        s.name = n.String("name", "");
        s.views = ReadViewpoints(n["views"]);
        if (s.views.empty()) n["views"].Fail("needs at least one viewpoint");
        // The zoom points must be in `s` before the "zoom" group is read: _Zoom checks its numbers
        // against s.zooms.
        if (auto zooms = n.Find("zooms")) s.zooms = ReadViewpoints(*zooms);
        s.move = ReadGroup<WorldMoveTarget>(n, "move", [&](const ContentNode& t) { return _Move(t); });
        s.event = ReadGroup<WorldEventTarget>(n, "event", [&](const ContentNode& t) { return _Event(t); });
        s.zoom = ReadGroup<WorldZoomTarget>(n, "zoom", [&](const ContentNode& t) { return _Zoom(t, s); });
        if (auto scenery = n.Find("scenery")) s.scenery = ReadScenery(*scenery);
        return s;
    }

  private:
    std::pair<WorldMoveTarget, std::string> _Move(const ContentNode& n) const {
        n.CheckFields({"to", "position", "rotation", "shapes"});
        ContentNode to = n["to"];
        WorldMoveTarget t{to.Int(), ReadTarget(n, true)};
        // With 12 scenes, 0 to 11 pass and 12 fails.
        if (t.to < 0 || t.to >= sceneCount)
            to.Fail("no scene " + std::to_string(t.to) + " (the world has " + std::to_string(sceneCount) +
                    ")");
        if (t.to == scene) to.Fail("moves to its own scene");
        // The name is the destination's number, so a second target to the same scene is refused as
        // a duplicate.
        return {t, std::to_string(t.to)};
    }

    static std::pair<WorldEventTarget, std::string> _Event(const ContentNode& n) {
        n.CheckFields({"event", "subType", "position", "rotation", "shapes"});
        WorldEventTarget t{ReadNamed<EventName>(n["event"]), n.Int("subType", 0), ReadTarget(n, true)};
        // The default of 0 cannot fail this test, so "subType" is sure to exist when its node is
        // fetched for the message.
        if (t.subType < 0) n["subType"].Fail("must be 0 or more");
        // The subtype is part of the name, so one event may have several targets in a scene as
        // long as their subtypes differ.
        return {t, std::string(EnumText(t.event)) + "/" + std::to_string(t.subType)};
    }

    std::pair<WorldZoomTarget, std::string> _Zoom(const ContentNode& n, const WorldScene& s) const {
        n.CheckFields({"zoom", "position", "rotation", "shapes"});
        ContentNode zoom = n["zoom"];
        WorldZoomTarget t{zoom.Int(), ReadTarget(n, true)};
        // A scene without zoom points has size 0, so here any zoom target fails.
        if (t.zoom < 0 || t.zoom >= static_cast<std::int32_t>(s.zooms.size()))
            zoom.Fail("scene " + std::to_string(scene) + " has no zoom point " + std::to_string(t.zoom));
        return {t, std::to_string(t.zoom)};
    }
};

bool ValidObjectName(const std::string& name) { return !name.empty() && name.find('/') == std::string::npos; }

// An item that answers a tap otherwise than by being picked up.
void ReadFieldItemBinding(const ContentNode& n, const WorldScene& scene, WorldFieldItem& item) {
    if (n.Has("event") && n.Has("zoom")) n.Fail("takes \"event\" or \"zoom\", not both");
    // Without this check a stray "subType" would be ignored silently, as it is read only together
    // with an event.
    if (n.Has("subType") && !n.Has("event")) n["subType"].Fail("belongs to an \"event\"");
    if (n.Has("event")) {
        item.event = ReadNamed<EventName>(n["event"]);
        item.subType = n.Int("subType", 0);
        if (item.subType < 0) n["subType"].Fail("must be 0 or more");
    }
    if (auto zoom = n.Find("zoom")) {
        item.zoom = zoom->Int();
        if (*item.zoom < 0 || *item.zoom >= static_cast<std::int32_t>(scene.zooms.size()))
            zoom->Fail("scene " + std::to_string(item.scene) + " has no zoom point " +
                       std::to_string(*item.zoom));
    }
    // This makes up for ReadTarget having been called without its shape check: an item with an
    // event or a zoom cannot be tapped without a shape.
    if ((item.event || item.zoom) && item.target.shapes.empty())
        n.Fail("needs at least one shape in \"shapes\"");
}

std::vector<WorldFieldItem> ReadFieldItems(const ContentNode& list, const std::vector<WorldScene>& scenes) {
    auto sceneCount = static_cast<std::int32_t>(scenes.size());
    std::vector<WorldFieldItem> items;
    // Keyed by scene and name, so the same item may lie in two scenes under its default name,
    // while two in one scene need different names.
    std::set<std::pair<std::int32_t, std::string>> names;
    list.Each([&](const ContentNode& n) {
        n.CheckFields({"item", "scene", "name", "active", "position", "rotation", "shapes", "event",
                       "subType", "zoom", "model"});
        WorldFieldItem item;
        item.item = ReadNamed<ItemName>(n["item"]);
        ContentNode scene = n["scene"];
        item.scene = scene.Int();
        // This must come before the binding is read, which uses the number as an index into
        // `scenes`.
        if (item.scene < 0 || item.scene >= sceneCount)
            scene.Fail("no scene " + std::to_string(item.scene) + " (the world has " +
                       std::to_string(sceneCount) + ")");
        item.name = n.String("name", std::string(EnumText(item.item)));
        if (!ValidObjectName(item.name)) n["name"].Fail("must be a non-empty name without \"/\"");
        if (!names.insert({item.scene, item.name}).second)
            n.Fail("a second \"" + item.name + "\" in scene " + std::to_string(item.scene) +
                   "; give one a \"name\"");
        item.active = n.Bool("active", true);
        item.target = ReadTarget(n, false);
        ReadFieldItemBinding(n, scenes[static_cast<std::size_t>(item.scene)], item);
        if (auto model = n.Find("model")) item.model = ReadProps(*model);
        items.push_back(std::move(item));
    });
    return items;
}

}  // namespace

WorldContent ReadWorldContent(const ContentNode& root) {
    root.CheckFields({"scenes", "fieldItems"});
    ContentNode scenes = root["scenes"];
    if (scenes.size() < WorldContent::kMinSceneCount)
        scenes.Fail("needs at least " + std::to_string(WorldContent::kMinSceneCount) + " scenes, has " +
                    std::to_string(scenes.size()));
    WorldContent world;
    // Taken from the node and not from world.scenes, which is still filling while the scenes are
    // read.
    auto sceneCount = static_cast<std::int32_t>(scenes.size());
    scenes.Each([&](const ContentNode& n) {
        // The size is taken before the new scene is added, so it is the index of the scene being
        // read: 0 for the first, 1 for the second.
        world.scenes.push_back(
            SceneReader{sceneCount, static_cast<std::int32_t>(world.scenes.size())}.Read(n));
    });
    if (world.scenes[WorldContent::kOmakeScene].zooms.empty())
        scenes.At(WorldContent::kOmakeScene).Fail("needs zoom point 0, where bonus mode starts");
    if (auto items = root.Find("fieldItems")) world.fieldItems = ReadFieldItems(*items, world.scenes);
    return world;
}

WorldContent LoadWorldContent(const std::string& path) {
    return ReadWorldContent(ContentNode::LoadFile(path));
}

}  // namespace yuki
