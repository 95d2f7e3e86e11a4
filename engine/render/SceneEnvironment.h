#pragma once

#include "engine/core/GameObject.h"
#include "engine/render/RenderFrame.h"

namespace yuki {

// The air of a scene: ambient light, distance fog and the sky. The scene renderer uses the first active
// one; without any, frames keep the renderer's defaults.
class SceneEnvironment : public ComponentOf<SceneEnvironment> {
  public:
    Color ambient{0.45f, 0.5f, 0.6f, 1.0f};
    FogSettings fog;
    SkySettings sky;
};

}  // namespace yuki
