#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"

namespace yuki {

// Switches between the interface of normal play and that of bonus mode.
class CanvasManager : public ComponentOf<CanvasManager>, public SingleInstance<CanvasManager> {
  public:
    GameObject* mainUICanvas = nullptr;
    GameObject* omakeUICanvas = nullptr;

    void SwitchToMainCanvas();
    void SwitchToOmakeCanvas();

  private:
    void _Show(bool main);
};

// The manager on an object of its own under `parent`, pointed at the two interfaces.
CanvasManager& BuildCanvasManager(GameObject& parent, GameObject& mainUICanvas, GameObject& omakeUICanvas);

}  // namespace yuki
