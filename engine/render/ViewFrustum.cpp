/*
 * Extracts six inward-facing planes from a view-projection matrix and tests spheres against them.
 * WorldSphere prepares the sphere from a mesh's bounds and model matrix, in the same space as the
 * planes.
 */
#include "engine/render/ViewFrustum.h"

#include <algorithm>
#include <cmath>

namespace yuki {

ViewFrustum::ViewFrustum(const Mat4& m) {
    // A point is inside when -w <= x, y, z <= w in clip space: each bound is a row sum or difference.
    for (int axis = 0; axis < 3; ++axis) {
        for (int side = 0; side < 2; ++side) {
            float sign = side == 0 ? 1.0f : -1.0f;
            Vec4 plane{m.At(3, 0) + sign * m.At(axis, 0), m.At(3, 1) + sign * m.At(axis, 1),
                       m.At(3, 2) + sign * m.At(axis, 2), m.At(3, 3) + sign * m.At(axis, 3)};
            float length = std::sqrt(plane.x * plane.x + plane.y * plane.y + plane.z * plane.z);
            // Dividing by the normal's length turns the plane equation into a distance that Sees
            // can compare with a radius.
            if (length > 0) plane = {plane.x / length, plane.y / length, plane.z / length, plane.w / length};
            _planes[axis * 2 + side] = plane;
        }
    }
}

// A sphere just beyond a corner can still pass, since it need not be wholly behind a single plane.
bool ViewFrustum::Sees(const BoundingSphere& s) const {
    for (const Vec4& p : _planes)
        if (p.x * s.center.x + p.y * s.center.y + p.z * s.center.z + p.w < -s.radius) return false;
    return true;
}

BoundingSphere ViewFrustum::WorldSphere(const Bounds& bounds, const Mat4& model) {
    auto columnLength = [&](int c) {
        return std::sqrt(model.At(0, c) * model.At(0, c) + model.At(1, c) * model.At(1, c) +
                         model.At(2, c) * model.At(2, c));
    };
    // The largest axis scale keeps the sphere big enough: scales of 1, 2 and 3 multiply half the
    // diagonal by 3.
    float scale = std::max({columnLength(0), columnLength(1), columnLength(2)});
    return {model.TransformPoint(bounds.Center()), bounds.size().Length() * 0.5f * scale};
}

}  // namespace yuki
