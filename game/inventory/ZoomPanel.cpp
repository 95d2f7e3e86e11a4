#include "game/inventory/ZoomPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/inventory/RequiredItemBox.h"
#include "game/ui/BottomUIButton.h"
#include "game/world/CameraController.h"
#include "game/world/ColliderManager.h"
#include "game/world/FieldItemManager.h"
#include "game/world/ScreenManager.h"

namespace yuki {

void ZoomPanel::Awake() {
    if (zoomPanel) zoomPanel->SetActive(false);
}

void ZoomPanel::ShowZoomedObject(const std::string& zoomedObject) {
    GameObject* original = _Template(zoomedObject);
    if (!original || !targetHierarchy) {
        Log::Info("ズーム表示するオブジェクトがありません: " + zoomedObject);
        return;
    }
    if (auto* camera = CameraController::instance()) camera->TurnPlayerLightOn();
    if (auto* colliders = ColliderManager::instance()) colliders->DisabelCurrentSceneCollider();
    if (auto* items = FieldItemManager::instance()) items->DisableSceneCollider(_CurrentScene());
    if (auto* screen = ScreenManager::instance()) screen->TurnLiftOff();
    if (auto* checklist = RequiredItemBox::instance()) checklist->CloseRequiredItemsPanel();
    if (zoomPanel) zoomPanel->SetActive(true);
    _DestroyShown();
    if (auto* buttons = BottomUIButton::instance()) buttons->ToggleToZoomButton();
    GameObject& copy = Instantiate(*original, &targetHierarchy->gameObject());
    copy.transform().SetPosition(targetHierarchy->position());
    copy.transform().SetRotation(targetHierarchy->rotation());
    zoomedPrefab = &copy;
}

void ZoomPanel::ClosePanel() {
    // Only the view gives back what the view took: the checklist, the hint list, the settings and the
    // events all close it on their way, and a closed view must neither hand the field its taps behind an
    // open quiz nor switch the lift back on over the torch's light.
    if (!IsOpen()) return;
    if (auto* camera = CameraController::instance()) camera->TurnPlayerLightOff();
    if (auto* colliders = ColliderManager::instance()) colliders->AbleCurrentSceneCollider();
    if (auto* items = FieldItemManager::instance()) items->AbleSceneCollider(_CurrentScene());
    if (auto* screen = ScreenManager::instance()) screen->TurnLiftOn();
    _DestroyShown();
    if (auto* buttons = BottomUIButton::instance()) buttons->ToggleToMoveButton();
    zoomPanel->SetActive(false);
}

bool ZoomPanel::IsOpen() const { return zoomPanel && zoomPanel->activeSelf(); }

GameObject* ZoomPanel::_Template(const std::string& name) const {
    for (GameObject* candidate : zoomedObjects)
        if (candidate && candidate->name() == name) return candidate;
    return nullptr;
}

void ZoomPanel::_DestroyShown() {
    if (!zoomedPrefab) return;
    // Hidden at once, so the old item neither shows nor turns in the frame it still exists.
    zoomedPrefab->SetActive(false);
    Destroy(*zoomedPrefab);
    zoomedPrefab = nullptr;
}

int ZoomPanel::_CurrentScene() {
    auto* camera = CameraController::instance();
    return camera ? camera->GetSceneState()[0] : 0;
}

}  // namespace yuki
