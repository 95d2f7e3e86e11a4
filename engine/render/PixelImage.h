#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace yuki {

// RGBA8 pixels, top row first.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Color At(int x, int y) const;
};

// Writes a PNG; false (with a log line) when the file cannot be written.
bool WritePng(const std::string& path, const PixelImage& image);
// Reads any PNG as RGBA8; nothing (with a log line) when the file is missing or not a PNG.
std::optional<PixelImage> ReadPng(const std::string& path);

}  // namespace yuki
