#pragma once

#include "engine/render/RenderFrame.h"
#include "engine/render/RenderScale.h"
#include "engine/render/Shader.h"

namespace yuki {

// The frame's lift and vignette, for a shader built with shaders::kLift and kVignette that draws into a
// picture of `viewport` pixels. Every 3D shader grades its own colours, so no pass goes over a copy.
void SetGrade(Shader& shader, const PostSettings& post, RenderSize viewport);

}  // namespace yuki
