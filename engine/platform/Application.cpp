/*
 * Writes the static screen values that Screen's getters hand out; a negative height limit is
 * stored as 0, meaning no limit.
 */
#include "engine/platform/Application.h"

#include <algorithm>

namespace yuki {

void Screen::ClampResolution(int maxHeight, int refreshRate) {
    _maxRenderHeight = std::max(maxHeight, 0);
    _refreshRate = refreshRate;
}

void Screen::SetWindowSize(int width, int height) {
    _width = width;
    _height = height;
}

void Screen::Reset() {
    _maxRenderHeight = 0;
    _refreshRate = 30;
}

}  // namespace yuki
