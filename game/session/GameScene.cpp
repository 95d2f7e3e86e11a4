#include "game/session/GameScene.h"

#include "engine/scene/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/endings/EndingGalleryBuilder.h"
#include "game/endings/EndingManager.h"
#include "game/events/EventsBuilder.h"
#include "game/foundation/SaveDataManager.h"
#include "game/hints/HintsBuilder.h"
#include "game/inventory/InventoryBuilder.h"
#include "game/quiz/QuizPanel.h"
#include "game/quiz/QuizPanelBuilder.h"
#include "game/services/ServicesBuilder.h"
#include "game/session/StartUp.h"
#include "game/session/WorldBuilder.h"
#include "game/session/ZoomPanelBuilder.h"
#include "game/title/OmakeModeBuilder.h"
#include "game/ui/BottomUIButton.h"
#include "game/ui/CanvasManager.h"
#include "game/ui/Dialogue.h"
#include "game/ui/PlayerSettings.h"
#include "game/ui/PopUpsBuilder.h"
#include "game/ui/TapPuff.h"
#include "game/ui/UpperUIButton.h"
#include "game/world/CameraController.h"
#include "game/world/ScreenManager.h"
#include "game/world/SoundManager.h"
#include "game/world/TimeController.h"

namespace yuki {
namespace {

// Above the main interface and the fader, so that fading either leaves the
// message window itself in view.
constexpr int kDialogueSortOrder = 10;
// The pop-ups and the settings panel cover the message window too.
constexpr int kPopUpSortOrder = 20;
// The day's closing picture: over the main interface, which the checklist's way to the night has
// faded out with its question, and under the fader that then turns it to black.
constexpr int kGameOverSortOrder = 2;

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
    // Under the checklist (and the gallery, the zoom view and the hint list built later), so that a
    // panel opened over an open quiz covers it and alone takes the taps.
    BuildQuizPanel(canvas, content.quizzes);
    RequiredItemBox& checklist = BuildRequiredItemBox(canvas, content.inventory.requiredItems);
    if (upper.upperUIButton) BuildChecklistButton(*upper.upperUIButton, checklist);
}

// The endings gallery with its button in the upper strip, and the zoomed item view, whose turn
// buttons take the place of the field's arrows.
void BuildGalleryAndZoomView(GameObject& canvas, const GameContent& content, GameObject& camera) {
    EndingScrollView& gallery = BuildEndingScrollView(canvas);
    if (auto* upper = UpperUIButton::instance(); upper && upper->upperUIButton)
        BuildEndingGalleryButton(*upper->upperUIButton, gallery);
    auto* bottom = BottomUIButton::instance();
    BuildZoomPanel(canvas, camera, content.items, content.inventory,
                   bottom ? bottom->zoomedObjectButtons : nullptr);
}

// The hint list with its button in the upper strip, and the adverts it and the bottom strip use.
void BuildHintsAndAdverts(GameObject& canvas, const GameContent& content, GameObject& managers) {
    HintPanel& hints = BuildHintPanel(canvas, content.hints, LinkHintDialogues());
    if (auto* upper = UpperUIButton::instance(); upper && upper->upperUIButton)
        BuildHintButton(*upper->upperUIButton, hints);
    const AdvertSettings& adverts = ShippedAdvertSettings();
    BuildAdmobBanner(adverts, &managers);
    BuildAdmobReward(adverts, &managers);
    // Stands aside when the title scene already made the one that lives on.
    BuildAdmobInterstitialAd(adverts);
}

}  // namespace

void BuildGameScene(SaveStore& store, const GameContent& content) {
    GameObject& mainCanvas = BuildCanvas("MainUICanvas");
    GameObject& omakeCanvas = BuildCanvas("OmakeUICanvas");
    GameObject& managers = GameObject::Create("Managers");
    BuildSoundManager();
    BuildScreenManager(mainCanvas.AddComponent<CanvasGroup>());
    BuildCanvasManager(managers, mainCanvas, omakeCanvas);
    BuildOmakeMode(omakeCanvas, ShippedOmakeNotes());
    GameObject& camera = BuildWorldPart(content.world, managers);
    BuildMainInterface(mainCanvas, content, managers);
    Dialogue& dialogue = BuildDialogue(BuildCanvas("DialogueCanvas", kDialogueSortOrder));
    if (auto* quiz = QuizPanel::instance(); quiz && dialogue.dialogueBox)
        quiz->messageWindow = dialogue.dialogueBox->GetComponent<RectTransform>();
    BuildPopUps(BuildCanvas("PopUpCanvas", kPopUpSortOrder), mainCanvas, ShippedExplainPages());
    BuildEventManager(content.events, BuildCanvas("GameOverCanvas", kGameOverSortOrder), &camera);
    // The endings: the night's decision and the ending screen.
    BuildEndingManager(content.endings, &managers);
    BuildGalleryAndZoomView(mainCanvas, content, camera);
    BuildTapPuff();
    BuildHintsAndAdverts(mainCanvas, content, managers);

    auto& save = GameObject::Create("SaveDataManager", &managers).AddComponent<SaveDataManager>();
    save.store = &store;
    // Before start-up, so that the opening talk already types at the player's speed.
    if (auto* settings = PlayerSettings::instance()) settings->LoadPreferences(store);
    StartUp(save);
}

void RegisterGameScene(World& world, SaveStore& store, const GameContent& content) {
    world.RegisterScene("GameScene", [&store, &content] { BuildGameScene(store, content); });
}

}  // namespace yuki
