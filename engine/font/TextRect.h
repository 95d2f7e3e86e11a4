#pragma once

#include <algorithm>

namespace yuki {

// An axis-aligned rectangle with its origin at the top left and y growing downwards,
// the way the UI canvas and the atlas bitmaps are addressed.
struct TextRect {
    float x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const TextRect&) const = default;
};

// The same in whole pixels, for regions of an atlas page.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    constexpr bool operator==(const PixelRect&) const = default;
    constexpr bool empty() const { return width <= 0 || height <= 0; }
    // Grows this rectangle to cover `other` as well.
    void Include(const PixelRect& other) {
        if (other.empty()) return;
        if (empty()) {
            *this = other;
            return;
        }
        int right = std::max(x + width, other.x + other.width),
            bottom = std::max(y + height, other.y + other.height);
        x = std::min(x, other.x);
        y = std::min(y, other.y);
        width = right - x;
        height = bottom - y;
    }
};

}  // namespace yuki
