#pragma once

#include <optional>

#include "engine/render/SceneCamera.h"
#include "engine/scene/Camera.h"
#include "engine/ui/TapRouter.h"

// Aiming a test's tap router at the shipped game scene's camera, so that its targets and taps reach
// the field as a player's do.
namespace yuki::test {

inline std::optional<RenderCamera> MainRenderCamera() {
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    return RenderCameraOf(*camera);
}

// Through the engine's own main-camera taps, as the windowed run aims its router.
inline void AimAtMainCamera(TapRouter& router, Vec2 window) {
    router.SetWindowSize(window);
    router.SetCamera([window](Vec2 point) { return MainCameraRay(point, window); },
                     [window](Vec3 p) { return MainCameraWorldToScreen(p, window); });
}

}  // namespace yuki::test
