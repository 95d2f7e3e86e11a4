#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Transform.h"

namespace yuki {

// Turns and scales the zoomed item it is attached to: a drag turns it about
// the pivot, two fingers pinch its scale within bounds, and the view's two
// buttons turn it in 45-degree steps. Each showing gets a fresh copy, so each
// starts untouched.
class ZoomedObjectRotater : public ComponentOf<ZoomedObjectRotater> {
  public:
    // Authored: the pivot, degrees per frame for every 100 pixels of drag,
    // pinch pixels per unit of scale factor, and the scale factor's bounds.
    Transform* baseTranseform = nullptr;
    float sensitivity_rotation = 1;
    float sensitivity_scale = 200;
    float vMin = 0.5f;
    float vMax = 2;

    Vec3 mousePos;
    float startDist = 0;
    float nowDist = 0;
    Vec3 initScale = Vec3::One();
    float v = 1;

    void TurnRightItemPosZ();
    void TurnLeftItemPosZ();
    // Turns the item over about the pivot's upright axis, to show its back (or its front again).
    void TurnOverItem();

  protected:
    void Start() override { initScale = transform().localScale; }
    void Update() override;

  private:
    void _Pinch();
    void _Drag();
    void _RotateAround(Vec3 pivotAxis, float degrees);
    Quat _PivotRotation() const;
    Vec3 _PivotPosition() const;

    // The finger taken as the pointer last frame; another one is a fresh press.
    int _pointerId = -1;
};

}  // namespace yuki
