/*
 * Links the scene's main camera to the renderer's camera maths. RenderCameraOf copies placement
 * and lens into a plain RenderCamera, and the two conversions between window points and world use
 * such a copy made afresh at each call, so they follow a camera that moves or is replaced.
 */
#include "engine/render/SceneCamera.h"

#include "engine/core/Transform.h"
#include "engine/render/Geometry.h"
#include "engine/scene/Camera.h"
#include "engine/ui/TapRouter.h"

namespace yuki {

namespace {

// A main camera that is disabled or on an inactive object counts as none, so both conversions give
// nullopt.
const Camera* LiveMainCamera() {
    const Camera* camera = Camera::main();
    return camera && camera->isActiveAndEnabled() ? camera : nullptr;
}

}  // namespace

RenderCamera RenderCameraOf(const Camera& camera) {
    RenderCamera out;
    out.position = camera.transform().position();
    out.rotation = camera.transform().rotation();
    out.fieldOfView = camera.fieldOfView;
    out.nearClip = camera.nearClipPlane;
    out.farClip = camera.farClipPlane;
    out.clearColor = camera.backgroundColor;
    return out;
}

std::optional<Ray> MainCameraRay(Vec2 windowPoint, Vec2 viewportSize) {
    const Camera* camera = LiveMainCamera();
    if (!camera) return std::nullopt;
    return ScreenPointToRay(RenderCameraOf(*camera), windowPoint, viewportSize);
}

std::optional<Vec2> MainCameraWorldToScreen(Vec3 world, Vec2 viewportSize) {
    const Camera* camera = LiveMainCamera();
    if (!camera) return std::nullopt;
    return WorldToScreenPoint(RenderCameraOf(*camera), world, viewportSize);
}

void AimTapsThroughMainCamera(TapRouter& taps, std::function<Vec2()> viewportSize) {
    // Each lambda holds its own copy of viewportSize because it runs after this function has
    // returned. Whatever that callable refers to must live as long as the router uses it.
    taps.SetCamera([viewportSize](Vec2 point) { return MainCameraRay(point, viewportSize()); },
                   [viewportSize](Vec3 world) { return MainCameraWorldToScreen(world, viewportSize()); });
}

}  // namespace yuki
