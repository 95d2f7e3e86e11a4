/*
 * One flag drives both canvases in opposite directions, so showing either interface hides the
 * other.
 */
#include "game/ui/CanvasManager.h"

namespace yuki {

void CanvasManager::SwitchToMainCanvas() { _Show(true); }

void CanvasManager::SwitchToOmakeCanvas() { _Show(false); }

void CanvasManager::_Show(bool main) {
    // Either pointer may be null; the other canvas is still switched.
    if (mainUICanvas) mainUICanvas->SetActive(main);
    if (omakeUICanvas) omakeUICanvas->SetActive(!main);
}

CanvasManager& BuildCanvasManager(GameObject& parent, GameObject& mainUICanvas, GameObject& omakeUICanvas) {
    auto& manager = GameObject::Create("CanvasManager", &parent).AddComponent<CanvasManager>();
    manager.mainUICanvas = &mainUICanvas;
    manager.omakeUICanvas = &omakeUICanvas;
    return manager;
}

}  // namespace yuki
