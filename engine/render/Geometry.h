#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/core/Ray.h"
#include "engine/render/Camera.h"

namespace yuki {

// The ray from the camera through a screen point (pixels, origin top left, in a viewport of the given
// size). It starts on the near plane, so anything nearer than that is never hit.
Ray ScreenPointToRay(const RenderCamera& camera, Vec2 screenPoint, Vec2 viewportSize);
// Where a world point shows on the screen, in the same pixels; nothing when it is behind the camera.
std::optional<Vec2> WorldToScreenPoint(const RenderCamera& camera, Vec3 world, Vec2 viewportSize);

}  // namespace yuki
