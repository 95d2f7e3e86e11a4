#include "engine/render/Camera.h"

namespace yuki {

Mat4 RenderCamera::View() const {
    // OpenGL's eye space looks along -Z; mirroring Z alone keeps +X on the right, so the picture is not
    // mirrored. The mirror turns front faces clockwise on screen, which the renderer expects.
    return Mat4::Scale({1, 1, -1}) * Mat4::Rotation(rotation.Inverse()) * Mat4::Translation(-position);
}

Mat4 RenderCamera::Projection(float aspect) const {
    return Mat4::Perspective(fieldOfView, aspect, nearClip, farClip);
}

}  // namespace yuki
