#include "game/inventory/ZoomedObjectRotater.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "game/inventory/ZoomTouchInput.h"

namespace yuki {

namespace {
constexpr float kStepDegrees = 45;
}  // namespace

void ZoomedObjectRotater::Update() {
    if (ZoomTouchInput::Touches().size() >= 2) {
        // A finger left after the pinch starts a drag of its own.
        _pointerId = -1;
        _Pinch();
        return;
    }
    _Drag();
}

void ZoomedObjectRotater::_Pinch() {
    using Phase = ZoomTouchInput::Phase;
    std::vector<ZoomTouchInput::Touch> touches = ZoomTouchInput::Touches();
    const auto& first = touches[0];
    const auto& second = touches[1];
    float d = (first.position - second.position).Length();
    if (second.phase == Phase::Began) {
        startDist = d;
        return;
    }
    if (first.phase == Phase::Ended || second.phase == Phase::Ended) return;
    v += (d - startDist) / sensitivity_scale;
    startDist = d;
    nowDist = d;
    if (v > vMax) v = vMax;
    if (v < vMin) v = vMin;
    transform().localScale = {initScale.x * v, initScale.y * v, initScale.z * v};
}

void ZoomedObjectRotater::_Drag() {
    if (!ZoomTouchInput::HasPointer()) {
        _pointerId = -1;
        return;
    }
    ZoomTouchInput::Touch pointer = ZoomTouchInput::Pointer();
    // A finger that becomes the pointer without a press of its own (the other finger of a pinch
    // lifted) starts its drag where it is, instead of measuring from another finger's press.
    if (pointer.phase == ZoomTouchInput::Phase::Began || pointer.id != _pointerId)
        mousePos = {pointer.position.x, pointer.position.y, 0};
    _pointerId = pointer.id;
    if (pointer.phase == ZoomTouchInput::Phase::Ended) {
        _pointerId = -1;
        return;
    }
    float k = sensitivity_rotation / 100;
    _RotateAround({0, -1, 0}, (pointer.position.x - mousePos.x) * k);
    // Window pixels grow downwards; a drag upwards tips the top of the item away.
    _RotateAround({1, 0, 0}, (mousePos.y - pointer.position.y) * k);
}

void ZoomedObjectRotater::TurnRightItemPosZ() { _RotateAround({0, 0, -1}, kStepDegrees); }

void ZoomedObjectRotater::TurnLeftItemPosZ() { _RotateAround({0, 0, 1}, kStepDegrees); }

void ZoomedObjectRotater::TurnOverItem() { _RotateAround({0, 1, 0}, 180); }

void ZoomedObjectRotater::_RotateAround(Vec3 pivotAxis, float degrees) {
    if (degrees == 0) return;
    Quat turn = Quat::AngleAxis(degrees, _PivotRotation() * pivotAxis);
    Vec3 point = _PivotPosition();
    Transform& t = transform();
    t.SetPosition(point + turn * (t.position() - point));
    t.SetRotation((turn * t.rotation()).Normalized());
}

Quat ZoomedObjectRotater::_PivotRotation() const {
    return baseTranseform ? baseTranseform->rotation() : transform().rotation();
}

Vec3 ZoomedObjectRotater::_PivotPosition() const {
    return baseTranseform ? baseTranseform->position() : transform().position();
}

}  // namespace yuki
