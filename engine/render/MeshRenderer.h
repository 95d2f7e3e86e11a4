#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/MeshData.h"

namespace yuki {

// Draws a mesh at its object's transform. The CPU mesh is shared, so many objects showing one shape
// (a forest of one tree) upload it once; the GPU copy goes when the last holder lets the data go.
class MeshRenderer : public ComponentOf<MeshRenderer> {
  public:
    std::shared_ptr<const MeshData> mesh;
    Color tint = Color::White();  // alpha below 1 draws it see-through
    // 1 shows its own colours whatever the light and the haze: a flame, the sun.
    float glow = 0.0f;
};

}  // namespace yuki
