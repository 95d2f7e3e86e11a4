#pragma once

#include <cstddef>
#include <cstdint>
#include <set>

#include "engine/render/PixelImage.h"

namespace yuki::test {

// How many different colours a picture holds: a drawn scene has many, a cleared screen one.
inline std::size_t DistinctColours(const PixelImage& image) {
    std::set<std::uint32_t> colours;
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4)
        colours.insert(image.rgba[i] | image.rgba[i + 1] << 8 | image.rgba[i + 2] << 16);
    return colours.size();
}

}  // namespace yuki::test
