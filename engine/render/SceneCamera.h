#pragma once

#include <functional>
#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/render/Camera.h"

namespace yuki {

class Camera;
class TapRouter;

// The renderer's view of a scene camera: its object's world placement and its lens.
RenderCamera RenderCameraOf(const Camera& camera);

// Taps through Camera::main(), in window pixels of a viewport of the given size; nothing while the
// scene has no live main camera. They fit TapRouter::SetCamera.
std::optional<Ray> MainCameraRay(Vec2 windowPoint, Vec2 viewportSize);
std::optional<Vec2> MainCameraWorldToScreen(Vec3 world, Vec2 viewportSize);
// Aims the router's taps through those, over a viewport of the size `viewportSize` answers at each tap.
void AimTapsThroughMainCamera(TapRouter& taps, std::function<Vec2()> viewportSize);

}  // namespace yuki
