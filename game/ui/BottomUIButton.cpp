#include "game/ui/BottomUIButton.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/foundation/Texts.h"
#include "game/world/CameraController.h"
#include "game/world/ScreenManager.h"

namespace yuki {

void BottomUIButton::ToggleToMoveButton() {
    _Show(moveButtons, true);
    _Show(zoomedObjectButtons, false);
}

void BottomUIButton::ToggleToZoomButton() {
    _Show(moveButtons, false);
    _Show(zoomedObjectButtons, true);
}

namespace {
constexpr float kCoolingAlpha = 0.35f;
}  // namespace

void BottomUIButton::OfferViewpointButtons(bool turnLeft, bool turnRight, bool zoomOff) {
    _Show(turnLeftButton, turnLeft);
    _Show(turnRightButton, turnRight);
    _SetZoomOffWanted(zoomOff);
}

void BottomUIButton::ShowCameraReady(bool ready) {
    _cameraReady = ready;
    _UpdateLook();
}

void BottomUIButton::ShowQuizOpen(bool open) {
    _quizOpen = open;
    _Show(zoomOffButton, _zoomOffWanted || _quizOpen);
    _UpdateLook();
}

void BottomUIButton::_SetZoomOffWanted(bool wanted) {
    _zoomOffWanted = wanted;
    _Show(zoomOffButton, _zoomOffWanted || _quizOpen);
}

void BottomUIButton::_UpdateLook() {
    for (GameObject* object : {turnLeftButton, turnRightButton, zoomOffButton}) {
        auto* button = object ? object->GetComponent<Button>() : nullptr;
        if (!button) continue;
        // The arrows lie under an open quiz's guard; the way back stands clear of it and leaves the quiz.
        const bool ready = _cameraReady && (object == zoomOffButton || !_quizOpen);
        button->interactable = ready;
        // The button's own picture takes the disabled tint; its arrow fades with it.
        if (auto* label = object->GetComponentInChildren<Text>(true))
            label->color.a = ready ? 1.0f : kCoolingAlpha;
    }
}

void BottomUIButton::_Show(GameObject* object, bool shown) {
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

namespace {

// Reference canvas units. The arrows sit above the inventory bar and the advert strip.
constexpr Color kButtonColor{0.05f, 0.07f, 0.10f, 0.55f};
constexpr float kMargin = 24;
constexpr float kAboveBar = 20;  // the arrows stand just clear of the inventory's slots
constexpr Vec2 kArrowSize{180, 240};
constexpr Vec2 kBackSize{360, 150};
constexpr float kBackTop = 230;
constexpr int kZoomButtonsSortOrder = 15;

// The turn buttons' canvas stands above the fader, so it fades with the main interface and with the
// fader itself, and takes no taps while the fader is shown, as if it lay under both.
class ZoomButtonsUnderFades : public ComponentOf<ZoomButtonsUnderFades> {
  public:
    CanvasGroup* group = nullptr;
    void Update() override {
        const ScreenManager* screen = ScreenManager::instance();
        if (!group || !screen) return;
        float alpha = screen->mainUI ? screen->mainUI->alpha : 1;
        bool faded = screen->fader && screen->fader->gameObject().activeInHierarchy();
        if (faded) alpha *= 1 - Clamp01(screen->fader->alpha);
        group->alpha = alpha;
        group->blocksRaycasts = group->interactable = !faded;
    }
};

GameObject& Placed(GameObject& parent, std::string name, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& object = GameObject::Create(std::move(name), &parent);
    object.AddComponent<RectTransform>().PinAt(anchor, position, size);
    return object;
}

GameObject& Group(GameObject& canvas, std::string name) {
    GameObject& group = GameObject::Create(std::move(name), &canvas);
    group.AddComponent<RectTransform>().Stretch();
    return group;
}

GameObject& CameraButton(GameObject& group, std::string name, Vec2 anchor, Vec2 position, Vec2 size,
                         std::string caption, float fontSize, void (CameraController::*action)()) {
    GameObject& object = Placed(group, std::move(name), anchor, position, size);
    object.AddComponent<Image>().color = kButtonColor;
    object.AddComponent<Button>().AddListener([action] {
        if (CameraController* camera = CameraController::instance()) (camera->*action)();
    });
    GameObject& label = GameObject::Create("Text", &object);
    label.AddComponent<RectTransform>().Stretch();
    auto& text = label.AddComponent<Text>();
    text.text = std::move(caption);
    text.fontSize = fontSize;
    text.alignment = TextAnchor::MiddleCenter;
    return object;
}

}  // namespace

BottomUIButton& BuildBottomUIButton(GameObject& canvas, float barReach) {
    auto& buttons = GameObject::Create("BottomUIButton", &canvas).AddComponent<BottomUIButton>();
    GameObject& move = Group(canvas, "MoveButtons");
    buttons.moveButtons = &move;
    const float bottom = barReach + kAboveBar;
    buttons.turnLeftButton = &CameraButton(move, "TurnLeft", {0, 1}, {kMargin, -bottom}, kArrowSize, "◀", 128,
                                           &CameraController::TurnLeft);
    buttons.turnRightButton = &CameraButton(move, "TurnRight", {1, 1}, {-kMargin, -bottom}, kArrowSize, "▶",
                                            128, &CameraController::TurnRight);
    buttons.zoomOffButton = &CameraButton(move, "ZoomOff", {0.5f, 0}, {0, kBackTop}, kBackSize,
                                          TextOf("camera.back"), 56, &CameraController::TapZoomOffButton);
    // The zoomed item's turn buttons are drawn over the message window (sort order 10) on a canvas of
    // their own, and stand above it, so they can be tapped while the item's description is read.
    GameObject& zoomCanvas = GameObject::Create("ZoomButtonCanvas");
    zoomCanvas.AddComponent<RectTransform>();
    zoomCanvas.AddComponent<Canvas>().sortOrder = kZoomButtonsSortOrder;
    zoomCanvas.AddComponent<ZoomButtonsUnderFades>().group = &zoomCanvas.AddComponent<CanvasGroup>();
    GameObject& zoomed = Group(zoomCanvas, "ZoomedObjectButtons");
    zoomed.SetActive(false);
    buttons.zoomedObjectButtons = &zoomed;
    return buttons;
}

}  // namespace yuki
