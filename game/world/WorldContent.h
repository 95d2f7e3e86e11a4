#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/ContentNode.h"
#include "engine/core/Math.h"
#include "game/foundation/Enums.h"
#include "game/world/Scenery.h"

namespace yuki {

// The world as authored in content/world.json: per scene the ring of
// viewpoints, the zoom points and the three groups of tap targets, and the
// field items in the order of their saved presence list.
//
//   {"scenes": [{"scene": 0, "name": "...",              at least 10, numbered by position
//                "views": [{"position": [x, y, z], "rotation": [x, y, z],
//                           "hide": ["turnLeft", "turnRight", "zoomOff"], "dark": true}],
//                "zooms": [...like views...],          scene 6 needs zoom 0 (bonus mode)
//                "move":  [{"to": 1, "shapes": [...]}],
//                "event": [{"event": "Fishing", "subType": 0, "shapes": [...]}],
//                "zoom":  [{"zoom": 0, "shapes": [...]}],
//                "scenery": {...terrain and props, see Scenery.h...}}],
//    "fieldItems": [{"item": "Knife", "scene": 0, "name": "...", "active": true, "shapes": [...]},
//                   {"item": "EventBivouacCollider", "scene": 7, "event": "CanBivouac", "subType": 0, ...},
//                   {"item": "Zoom_SnowCaveCollider", "scene": 7, "zoom": 1, ...}]}
//
// A field item's "model" (props in its own space) is what the player sees of it.
//
// Targets and field items take an optional "position" and "rotation" (Euler
// degrees); shapes lie in their space: {"kind": "box", "center": [..], "size": [..]}
// or {"kind": "sphere", "center": [..], "radius": r}. A viewpoint without
// "hide" leaves the bottom buttons as they were; "dark" marks a viewpoint of a dark place (false when
// absent). Unknown fields are faults.

// A tap shape in its target's own space.
struct WorldShape {
    enum class Kind { Box, Sphere };
    Kind kind = Kind::Box;
    Vec3 center;
    Vec3 size = Vec3::One();
    float radius = 0.5f;
};

// Which bottom buttons a viewpoint hides while the camera stands there.
struct WorldButtonFlags {
    bool turnRightButtonOff = false;
    bool turnZoomButtonOff = false;
    bool turnLeftButtonOff = false;
};

struct WorldViewpoint {
    Vec3 position;
    Vec3 rotation;  // Euler degrees
    // Absent: the viewpoint leaves the buttons as the previous one set them.
    std::optional<WorldButtonFlags> buttons;
    bool dark = false;
};

// A tap target: its placement in the scene and the shapes that catch taps.
struct WorldTarget {
    Vec3 position;
    Vec3 rotation;
    std::vector<WorldShape> shapes;
};

struct WorldMoveTarget {
    std::int32_t to = 0;
    WorldTarget target;
};

struct WorldEventTarget {
    EventName event = EventName::NONE;
    std::int32_t subType = 0;
    WorldTarget target;
};

struct WorldZoomTarget {
    std::int32_t zoom = 0;
    WorldTarget target;
};

struct WorldScene {
    std::string name;  // for the reader of the content; the code uses the number
    std::vector<WorldViewpoint> views;
    std::vector<WorldViewpoint> zooms;
    std::vector<WorldMoveTarget> move;
    std::vector<WorldEventTarget> event;
    std::vector<WorldZoomTarget> zoom;
    WorldScenery scenery;
};

struct WorldFieldItem {
    ItemName item = ItemName::NONE;
    std::int32_t scene = 0;
    // The object's name under its scene; the item's name unless the scene holds it twice.
    std::string name;
    bool active = true;
    // Without shapes the item is scenery whose presence is saved (a fallen tree, a fire stage).
    WorldTarget target;
    // A tap on an item with one of these starts that event or zooms there instead of picking the item
    // up: objects of the story whose presence is saved (the drift to dig, the way into the snow cave).
    std::optional<EventName> event;
    std::int32_t subType = 0;
    std::optional<std::int32_t> zoom;
    std::vector<WorldProp> model;
};

struct WorldContent {
    // The code itself names scenes 0 to 9.
    static constexpr std::size_t kMinSceneCount = 10;
    static constexpr std::int32_t kOmakeScene = 6;

    std::vector<WorldScene> scenes;
    std::vector<WorldFieldItem> fieldItems;
};

// Reads and checks the world; throws ContentError (file, place, reason) at the first fault.
WorldContent ReadWorldContent(const ContentNode& root);
WorldContent LoadWorldContent(const std::string& path);

}  // namespace yuki
