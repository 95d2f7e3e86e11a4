#pragma once

#include <algorithm>

#include "engine/core/Math.h"

namespace yuki {

// An axis-aligned rectangle with its origin at the top left and y growing
// downwards, like window pixels and the UI's reference canvas.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr bool operator==(const Rect&) const = default;
    constexpr Vec2 position() const { return {x, y}; }
    constexpr Vec2 size() const { return {width, height}; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vec2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // Half-open, so two rectangles that share an edge never both claim a point on it.
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }

    static Rect Intersection(const Rect& a, const Rect& b) {
        float left = std::max(a.x, b.x), top = std::max(a.y, b.y);
        float right = std::min(a.xMax(), b.xMax()), bottom = std::min(a.yMax(), b.yMax());
        return {left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
    }
};

}  // namespace yuki

namespace yuki {

// Takes a point of a layout space to window pixels (or canvas units):
// out = offset + in * scale, per axis. Local scales of the UI objects
// compose into one of these per object.
struct RectMapping {
    Vec2 offset;
    Vec2 scale{1, 1};

    constexpr Vec2 Apply(Vec2 p) const { return {offset.x + p.x * scale.x, offset.y + p.y * scale.y}; }
    Rect Apply(const Rect& r) const {
        Vec2 a = Apply(r.position()), b = Apply(Vec2{r.xMax(), r.yMax()});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }
    // This mapping after scaling the layout space by `s` about `pivot`.
    constexpr RectMapping ScaledAbout(Vec2 pivot, Vec2 s) const {
        return {
            {offset.x + (pivot.x - pivot.x * s.x) * scale.x, offset.y + (pivot.y - pivot.y * s.y) * scale.y},
            {scale.x * s.x, scale.y * s.y}};
    }
};

}  // namespace yuki
