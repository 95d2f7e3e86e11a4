/*
 * Builds the camera's matrices from its current fields at each call, caching nothing.
 */
#include "engine/render/Camera.h"

namespace yuki {

Mat4 RenderCamera::View() const { return Mat4::View(position, rotation); }

Mat4 RenderCamera::Projection(float aspect) const {
    return Mat4::Perspective(fieldOfView, aspect, nearClip, farClip);
}

}  // namespace yuki
