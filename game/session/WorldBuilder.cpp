/*
 * Turns the world's content into live objects and hands their pointers to the camera controller
 * and the two managers. BuildWorld comes first and fills a WorldObjects: scene by scene it makes
 * viewpoints, tap groups and scenery, then the field items, and last it links the compass stand.
 * The three builders after it read that result, so they need a finished world. The per-scene lists
 * grow together, one entry a scene, so index n means the same scene in each of them.
 */
#include "game/session/WorldBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/SceneEnvironment.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Light.h"
#include "game/events/CompassGimic.h"
#include "game/events/EventsBuilder.h"
#include "game/inventory/InkText.h"
#include "game/world/ButtonStateForPos.h"
#include "game/world/CameraController.h"
#include "game/world/CameraTapBinding.h"
#include "game/world/ColliderManager.h"
#include "game/world/DarkPlace.h"
#include "game/world/FieldItem.h"
#include "game/world/FieldItemManager.h"
#include "game/world/SceneryBuilder.h"
#include "game/world/WayMarks.h"

namespace yuki {
namespace {

constexpr Color kWorldInk{0.14f, 0.12f, 0.12f, 1};

void Place(GameObject& object, Vec3 position, Vec3 rotation) {
    object.transform().localPosition = position;
    object.transform().localRotation = Quat::Euler(rotation);
}

// Settings become components: a viewpoint without button settings gets no ButtonStateForPos and
// one that is not dark no DarkPlace, so whoever looks for them must accept their absence.
Transform* BuildViewpoint(GameObject& parent, std::size_t index, const WorldViewpoint& point) {
    GameObject& object = GameObject::Create(std::to_string(index), &parent);
    Place(object, point.position, point.rotation);
    if (point.buttons) {
        auto& state = object.AddComponent<ButtonStateForPos>();
        state.turnRightButtonOff = point.buttons->turnRightButtonOff;
        state.turnZoomButtonOff = point.buttons->turnZoomButtonOff;
        state.turnLeftButtonOff = point.buttons->turnLeftButtonOff;
    }
    if (point.dark) object.AddComponent<DarkPlace>();
    return &object.transform();
}

// Keeps the order of the content: points[2] becomes the child named "2" and entry 2 of the result,
// so a viewpoint's number serves as its name and its index alike.
std::vector<Transform*> BuildViewpoints(GameObject& scene, const char* name,
                                        const std::vector<WorldViewpoint>& points) {
    GameObject& group = GameObject::Create(name, &scene);
    std::vector<Transform*> made;
    for (std::size_t i = 0; i < points.size(); ++i) made.push_back(BuildViewpoint(group, i, points[i]));
    return made;
}

GameObject& BuildTarget(GameObject& parent, const std::string& name, const WorldTarget& target) {
    GameObject& object = GameObject::Create(name, &parent);
    Place(object, target.position, target.rotation);
    for (const WorldShape& shape : target.shapes) {
        // Each shape adds its own collider to the one object, so a target can be made of several;
        // with no shapes it gets none here. Any kind other than Box is built as a sphere.
        if (shape.kind == WorldShape::Kind::Box) {
            auto& box = object.AddComponent<BoxCollider>();
            box.center = shape.center;
            box.size = shape.size;
        } else {
            auto& sphere = object.AddComponent<SphereCollider>();
            sphere.center = shape.center;
            sphere.radius = shape.radius;
        }
    }
    return object;
}

void BindCamera(GameObject& target, CameraTapBinding::Action action, int number) {
    auto& binding = target.AddComponent<CameraTapBinding>();
    binding.action = action;
    binding.number = number;
}

// The braces fill ColliderList by position: move, event, zoom. All three are plain object
// pointers, so another order would still compile and put the targets into the wrong groups.
ColliderList BuildTapGroups(GameObject& scene, const WorldScene& content) {
    ColliderList groups{&GameObject::Create("move", &scene), &GameObject::Create("event", &scene),
                        &GameObject::Create("zoom", &scene)};
    for (const WorldMoveTarget& m : content.move)
        BindCamera(BuildTarget(*groups.collider_for_move_List, std::to_string(m.to), m.target),
                   CameraTapBinding::Action::Move, m.to);
    for (const WorldEventTarget& e : content.event) {
        GameObject& byName =
            GameObject::Create(std::string(EnumText(e.event)), groups.collider_for_event_List);
        GameObject& target = BuildTarget(byName, std::to_string(e.subType), e.target);
        BindEventObject(target, e.event, e.subType);
        // The orientation stand takes the compass part itself; its event only names the spot.
        if (e.event == EventName::CompassPart_Set) BuildCompassGimic(target);
    }
    for (const WorldZoomTarget& z : content.zoom)
        BindCamera(BuildTarget(*groups.collider_for_zoom_List, std::to_string(z.zoom), z.target),
                   CameraTapBinding::Action::Zoom, z.zoom);
    return groups;
}

// An item bound to an event or a zoom keeps its FieldItem for its saved presence, switched off so
// that a tap does not pick it up.
FieldItem* BuildFieldItem(GameObject& items, const WorldFieldItem& content, SceneryBuilder& scenery) {
    GameObject& object = BuildTarget(items, content.name, content.target);
    scenery.BuildModel(object, content.model);
    auto& item = object.AddComponent<FieldItem>();
    item.itemName = content.item;
    if (content.event) BindEventObject(object, *content.event, content.subType);
    if (content.zoom) BindCamera(object, CameraTapBinding::Action::Zoom, *content.zoom);
    item.SetEnabled(!content.event && !content.zoom);
    // An item that starts inactive is still built in full and returned, so the list of field items
    // has an entry for it too.
    object.SetActive(content.active);
    return &item;
}

// The part on the stand is the field's own model of it, in place of the stand's bare marker.
void LinkCompassStand(const WorldObjects& world) {
    // Looks for the first field item that is the placed part and links it to the stands under the
    // root; further items of that name are ignored, and without one the stands keep their marker.
    for (FieldItem* item : world.fieldItems) {
        if (item->itemName != ItemName::Compass_Part_Set) continue;
        for (CompassGimic* stand : world.root->GetComponentsInChildren<CompassGimic>(true)) {
            // The marker goes before the pointer is overwritten; afterwards the stand would no
            // longer lead to it, and both models would be left in the world.
            if (stand->compass_part) Destroy(*stand->compass_part);
            stand->compass_part = &item->gameObject();
        }
        return;
    }
}

}  // namespace

WorldObjects BuildWorld(const WorldContent& content) {
    WorldObjects world;
    world.root = &GameObject::Create("world");
    BuildAir(*world.root);
    // One builder serves all the scenes and the field items, so its writer is set before the first
    // of them is built.
    SceneryBuilder scenery;
    // Signs on things in the world are written in the same ink as the notes.
    scenery.writer = [](std::string_view line, float height) {
        return InkLine(line, height, kWorldInk, false);
    };
    for (std::size_t n = 0; n < content.scenes.size(); ++n) {
        const WorldScene& scene = content.scenes[n];
        GameObject& object = GameObject::Create(std::to_string(n), world.root);
        world.cameraPositionsList.push_back(
            {BuildViewpoints(object, "views", scene.views), BuildViewpoints(object, "zooms", scene.zooms)});
        world.colliderList.push_back(BuildTapGroups(object, scene));
        world.fieldItemsColliderList.push_back(&GameObject::Create("items", &object));
        scenery.BuildScenery(object, WayMarks::With(scene));
    }
    // Comes after all the scenes, as each item hangs under its own scene's "items" object: with
    // three scenes the item's scene number must be 0, 1 or 2, since the index is not checked here.
    for (const WorldFieldItem& item : content.fieldItems)
        world.fieldItems.push_back(BuildFieldItem(
            *world.fieldItemsColliderList[static_cast<std::size_t>(item.scene)], item, scenery));
    LinkCompassStand(world);
    return world;
}

CameraController& BuildCamera(const WorldObjects& world) {
    GameObject& object = GameObject::Create("camera");
    // The scene-event check sets it after each move; until then, the reach of an ordinary scene.
    object.AddComponent<Camera>().farClipPlane = 90;
    auto& camera = object.AddComponent<CameraController>();
    camera._cameraPositionsList = world.cameraPositionsList;
    GameObject& light = GameObject::Create("playerLight", &object);
    light.AddComponent<Light>().type = Light::Type::Point;
    light.SetActive(false);
    camera.playerLight = &light;
    return camera;
}

// The list is set on an object that was not switched off first, so the manager's Awake must not
// count on it.
ColliderManager& BuildColliderManager(GameObject& parent, const WorldObjects& world) {
    auto& manager = GameObject::Create("ColliderManager", &parent).AddComponent<ColliderManager>();
    manager._colliderList = world.colliderList;
    return manager;
}

// Filled before it wakes: the manager takes its collider lists when created.
FieldItemManager& BuildFieldItemManager(GameObject& parent, const WorldObjects& world) {
    GameObject& object = GameObject::Create("FieldItemManager", &parent);
    object.SetActive(false);
    auto& manager = object.AddComponent<FieldItemManager>();
    manager.fieldItems = world.fieldItems;
    manager.fieldItemsColliderList = world.fieldItemsColliderList;
    // Waking is held back to this point; both lists have to be assigned above it.
    object.SetActive(true);
    return manager;
}

}  // namespace yuki
