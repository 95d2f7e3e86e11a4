#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/render/MeshData.h"

namespace yuki {

// Draws a mesh at its object's transform. The CPU mesh is shared, so many objects showing one shape
// (a forest of one tree) upload it once; the GPU copy goes when the last holder lets the data go.
class MeshRenderer : public ComponentOf<MeshRenderer> {
  public:
    std::shared_ptr<MeshData> mesh;
    // Only the GPU needs this mesh once it is drawn (ground tiles: built once, never read again, most of
    // the scenery's memory), so its vertex list is let go after the upload. Without a GPU it stays.
    bool dropVerticesOnceUploaded = false;
    Color tint = Color::White();  // alpha below 1 draws it see-through
    // 1 shows its own colours whatever the light and the haze: a flame, the sun.
    float glow = 0.0f;
};

}  // namespace yuki
