#pragma once

#include "engine/core/Math.h"
#include "engine/render/MeshData.h"

namespace yuki {

struct BoundingSphere {
    Vec3 center;
    float radius = 0;
};

// The six planes of what a view-projection shows, to skip meshes that cannot reach the picture.
class ViewFrustum {
  public:
    explicit ViewFrustum(const Mat4& viewProjection);
    // False only when the sphere lies wholly outside one of the planes.
    bool Sees(const BoundingSphere& sphere) const;
    // A sphere around `bounds` once `model` has placed them in the world.
    static BoundingSphere WorldSphere(const Bounds& bounds, const Mat4& model);

  private:
    Vec4 _planes[6];
};

}  // namespace yuki
