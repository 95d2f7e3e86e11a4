#pragma once

#include <optional>

#include "engine/render/Geometry.h"
#include "engine/scene/Camera.h"
#include "engine/ui/TapRouter.h"

// Aiming a test's tap router at the shipped game scene's camera, so that its targets and taps reach
// the field as a player's do.
namespace yuki::test {

inline std::optional<RenderCamera> MainRenderCamera() {
    Camera* camera = Camera::main();
    if (!camera) return std::nullopt;
    RenderCamera view;
    view.position = camera->transform().position();
    view.rotation = camera->transform().rotation();
    view.fieldOfView = camera->fieldOfView;
    view.nearClip = camera->nearClipPlane;
    view.farClip = camera->farClipPlane;
    return view;
}

inline void AimAtMainCamera(TapRouter& router, Vec2 window) {
    router.SetWindowSize(window);
    router.SetCamera(
        [window](Vec2 point) -> std::optional<Ray> {
            auto camera = MainRenderCamera();
            if (!camera) return std::nullopt;
            return ScreenPointToRay(*camera, point, window);
        },
        [window](Vec3 p) -> std::optional<Vec2> {
            auto camera = MainRenderCamera();
            if (!camera) return std::nullopt;
            Vec4 clip = camera->ViewProjection(window.x / window.y) * Vec4{p.x, p.y, p.z, 1};
            if (clip.w <= 0) return std::nullopt;
            return Vec2{(clip.x / clip.w + 1) * 0.5f * window.x, (1 - clip.y / clip.w) * 0.5f * window.y};
        });
}

}  // namespace yuki::test
