/*
 * Copies the frame's lift and vignette settings into a shader's uniforms, sending the values even
 * when their effect is switched off.
 */
#include "engine/render/Grade.h"

#include <algorithm>

namespace yuki {

void SetGrade(Shader& shader, const PostSettings& post, RenderSize viewport) {
    shader.Set("uLiftOn", post.lift.enabled ? 1 : 0);
    shader.Set("uLift", post.lift.lift);
    shader.Set("uVignetteOn", post.vignette.enabled ? 1 : 0);
    // A negative intensity counts as 0.
    shader.Set("uVignetteIntensity", std::max(post.vignette.intensity, 0.0f));
    shader.Set("uVignetteSmoothness", post.vignette.smoothness);
    const Color& c = post.vignette.color;
    // The colour's alpha is not passed on.
    shader.Set("uVignetteColor", Vec3{c.r, c.g, c.b});
    shader.Set("uViewportSize",
               Vec2{static_cast<float>(viewport.width), static_cast<float>(viewport.height)});
}

}  // namespace yuki
