#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/render/Camera.h"

namespace yuki {

class Camera;

// The renderer's view of a scene camera: its object's world placement and its lens.
RenderCamera RenderCameraOf(const Camera& camera);

// Taps through Camera::main(), in window pixels of a viewport of the given size; nothing while the
// scene has no live main camera. They fit TapRouter::SetCamera.
std::optional<Ray> MainCameraRay(Vec2 windowPoint, Vec2 viewportSize);
std::optional<Vec2> MainCameraWorldToScreen(Vec3 world, Vec2 viewportSize);

}  // namespace yuki
