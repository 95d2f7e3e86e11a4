/*
 * Builds the whole game scene in dependency order and then starts the save system. Canvases and
 * the managers' parent come first, since later builders attach to them; the world comes before the
 * event manager, which hangs its torch light on the camera. The save manager comes last, so
 * StartUp runs with the other managers already built. RegisterGameScene wraps all this in a
 * callback for the world to run.
 */
#include "game/foundation/GameScene.h"

#include "engine/scene/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/endings/EndingManager.h"
#include "game/events/EventsBuilder.h"
#include "game/foundation/SaveDataManager.h"
#include "game/inventory/InventoryBuilder.h"
#include "game/quiz/QuizPanelBuilder.h"
#include "game/ui/Dialogue.h"
#include "game/world/BottomUIButton.h"
#include "game/world/CameraController.h"
#include "game/world/CanvasManager.h"
#include "game/world/ScreenManager.h"
#include "game/world/SoundManager.h"
#include "game/world/TimeController.h"
#include "game/world/UpperUIButton.h"
#include "game/world/WorldBuilder.h"

namespace yuki {
namespace {

// Above the main interface, so that fading the main interface for a story
// dialogue leaves the message window itself in view; below the fader.
constexpr int kDialogueSortOrder = 10;

GameObject& BuildCanvas(std::string name, int sortOrder = 0) {
    GameObject& object = GameObject::Create(std::move(name));
    object.AddComponent<RectTransform>();
    object.AddComponent<Canvas>().sortOrder = sortOrder;
    return object;
}

// The sunlight; the clock turns it through the day.
Transform& BuildSun() {
    GameObject& sun = GameObject::Create("Sun");
    sun.AddComponent<Light>().type = Light::Type::Directional;
    return sun.transform();
}

// Answers the camera, which carries the torch light.
GameObject& BuildWorldPart(const WorldContent& content, GameObject& managers) {
    // The camera, collider and field item managers are all built over this one set of world
    // objects, so they act on the same scene.
    WorldObjects world = BuildWorld(content);
    CameraController& camera = BuildCamera(world);
    BuildColliderManager(managers, world);
    BuildFieldItemManager(managers, world);
    return camera.gameObject();
}

void BuildMainInterface(GameObject& canvas, const GameContent& content, GameObject& managers) {
    BuildTimeController(canvas, BuildSun());
    BuildBottomUIButton(canvas);
    UpperUIButton& upper = BuildUpperUIButton(canvas);
    BuildItemGenerator(content.items, &managers);
    BuildItemBox(canvas, content.inventory.slotOfNum);
    // Built before the button below, which needs the checklist it opens; without an upper button
    // object that step is skipped.
    RequiredItemBox& checklist = BuildRequiredItemBox(canvas, content.inventory.requiredItems);
    if (upper.upperUIButton) BuildChecklistButton(*upper.upperUIButton, checklist);
    BuildQuizPanel(canvas, content.quizzes);
}

}  // namespace

void BuildGameScene(SaveStore& store, const GameContent& content) {
    GameObject& mainCanvas = BuildCanvas("MainUICanvas");
    GameObject& omakeCanvas = BuildCanvas("OmakeUICanvas");
    GameObject& managers = GameObject::Create("Managers");
    BuildSoundManager();
    // The screen manager receives the main canvas's group, so the dialogue canvas, a separate
    // root, is outside it.
    BuildScreenManager(mainCanvas.AddComponent<CanvasGroup>());
    BuildCanvasManager(managers, mainCanvas, omakeCanvas);
    GameObject& camera = BuildWorldPart(content.world, managers);
    BuildMainInterface(mainCanvas, content, managers);
    BuildDialogue(BuildCanvas("DialogueCanvas", kDialogueSortOrder));
    // The events are copied, as the builder takes them by value, so `content` stays intact for
    // another build. The day's closing picture goes on the main canvas, at order 0, below the
    // dialogue's 10.
    BuildEventManager(content.events, mainCanvas, &camera);
    // The endings: the night's decision and the ending screen.
    BuildEndingManager(content.endings, &managers);

    auto& save = GameObject::Create("SaveDataManager", &managers).AddComponent<SaveDataManager>();
    // The store has to be set before StartUp is called.
    save.store = &store;
    save.StartUp();
}

void RegisterGameScene(World& world, SaveStore& store, const GameContent& content) {
    // Both are captured by reference and used whenever the scene is built, so the store and the
    // content must outlive the registration.
    world.RegisterScene("GameScene", [&store, &content] { BuildGameScene(store, content); });
}

}  // namespace yuki
