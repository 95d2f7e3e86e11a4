/*
 * Turns a tap into a camera call, with `number` as scene or zoom index; without a controller
 * nothing happens.
 */
#include "game/world/CameraTapBinding.h"

#include "game/world/CameraController.h"

namespace yuki {

void CameraTapBinding::OnTap() {
    CameraController* camera = CameraController::instance();
    if (!camera) return;
    if (action == Action::Move)
        camera->ChangeCurrentScene(number);
    else
        camera->ZoomCameraOn(number);
}

}  // namespace yuki
