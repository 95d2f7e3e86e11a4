#pragma once

#include "engine/core/Math.h"

namespace yuki {

// What the renderer needs to know of a camera. The camera looks along its rotation's +Z with +X to the
// right of the picture and +Y up, as in Unity.
struct RenderCamera {
    Vec3 position;
    Quat rotation;
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    Color clearColor{0.55f, 0.66f, 0.80f, 1.0f};

    Mat4 View() const;
    Mat4 Projection(float aspect) const;
    Mat4 ViewProjection(float aspect) const { return Projection(aspect) * View(); }
    Vec3 Forward() const { return rotation * Vec3::Forward(); }
    Vec3 Right() const { return rotation * Vec3::Right(); }
    Vec3 Up() const { return rotation * Vec3::Up(); }
};

}  // namespace yuki
