#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"
#include "game/foundation/ManagerCalls.h"

namespace yuki {

// The buttons at the foot of the field view: the turn arrows and the way back
// from a zoom point, and the group the zoomed item view shows instead.
class BottomUIButton : public ComponentOf<BottomUIButton>,
                       public SingleInstance<BottomUIButton>,
                       public FieldButtonCalls {
  public:
    using SingleInstance<BottomUIButton>::instance;

    GameObject* moveButtons = nullptr;
    GameObject* turnRightButton = nullptr;
    GameObject* zoomOffButton = nullptr;
    GameObject* turnLeftButton = nullptr;
    GameObject* zoomedObjectButtons = nullptr;

    void ToggleToMoveButton();
    void ToggleToZoomButton();
    void HideTurnRightButton() { _Show(turnRightButton, false); }
    void UnHideTurnRightButton() { _Show(turnRightButton, true); }
    void HideTurnLeftButton() { _Show(turnLeftButton, false); }
    void UnHideTurnLeftButton() { _Show(turnLeftButton, true); }
    // What the viewpoint asks of the way back; an open quiz shows it whatever the view asks.
    void HideZoomOffButton() { _SetZoomOffWanted(false); }
    void UnHideZoomOffButton() { _SetZoomOffWanted(true); }
    // The camera's buttons do nothing while it cools down after a turn or a zoom: meanwhile they look it,
    // dimmed, and take no taps.
    void ShowCameraReady(bool ready) override;
    // Shows the turn arrows and the way back that a viewpoint offers, and hides the others.
    void OfferViewpointButtons(bool turnLeft, bool turnRight, bool zoomOff) override;
    // Every quiz can be left by "▼ 戻る", wherever it was opened; the turn arrows under its window take
    // no taps meanwhile, so they are drawn dimmed.
    void ShowQuizOpen(bool open);
    bool quizOpen() const { return _quizOpen; }

  private:
    void _SetZoomOffWanted(bool wanted);
    void _UpdateLook();
    // Changes the object only when its state differs, so OnEnable pop-ins do not replay.
    static void _Show(GameObject* object, bool shown);

    bool _zoomOffWanted = true;
    bool _cameraReady = true;
    bool _quizOpen = false;
};

// The field's turn arrows at the bottom corners, just above `barReach` (how far up from the bottom
// edge the interface under them reaches), and the way back from a zoom point at the top, under
// `canvas`; the zoomed item view puts its own buttons into the empty zoomedObjectButtons group.
BottomUIButton& BuildBottomUIButton(GameObject& canvas, float barReach);

}  // namespace yuki
