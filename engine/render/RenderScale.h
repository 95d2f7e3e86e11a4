#pragma once

#include <algorithm>

namespace yuki {

struct RenderSize {
    int width = 0;
    int height = 0;
};

// The size of the 3D picture for an output: the output itself, or scaled down with its aspect kept so it
// is at most `maxHeight` tall. The display mode is never changed; the picture is scaled when shown.
inline RenderSize FitRenderSize(int outputWidth, int outputHeight, int maxHeight) {
    outputWidth = std::max(outputWidth, 1);
    outputHeight = std::max(outputHeight, 1);
    if (maxHeight <= 0 || outputHeight <= maxHeight) return {outputWidth, outputHeight};
    double scale = static_cast<double>(maxHeight) / outputHeight;
    return {std::max(1, static_cast<int>(outputWidth * scale + 0.5)), maxHeight};
}

}  // namespace yuki
