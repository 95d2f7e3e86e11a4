/*
 * Writes and reads PNG files through libpng's simplified API, with eight-bit RGBA as the one pixel
 * layout on both sides. Both functions log libpng's own message on failure, then give false or
 * nullopt, so callers never receive a half-read picture.
 */
#include <png.h>

#include "engine/core/Log.h"
#include "engine/render/PixelImage.h"

namespace yuki {

bool WritePng(const std::string& path, const PixelImage& image) {
    // The pixel count must match exactly, since libpng is given no buffer length: a 2x3 picture
    // needs 2 * 3 * 4 = 24 bytes.
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() !=
            static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 4) {
        Log::Error("PNG: no picture to write to " + path);
        return false;
    }
    png_image writer{};
    writer.version = PNG_IMAGE_VERSION;
    writer.width = static_cast<png_uint_32>(image.width);
    writer.height = static_cast<png_uint_32>(image.height);
    writer.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&writer, path.c_str(), 0, image.rgba.data(), 0, nullptr)) {
        Log::Error("PNG: could not write " + path + ": " + writer.message);
        return false;
    }
    return true;
}

std::optional<PixelImage> ReadPng(const std::string& path) {
    png_image reader{};
    reader.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&reader, path.c_str())) {
        Log::Error("could not read PNG " + path + ": " + reader.message);
        return std::nullopt;
    }
    // Must be set between the two read calls: it makes libpng convert any source format, and
    // PNG_IMAGE_SIZE depends on it.
    reader.format = PNG_FORMAT_RGBA;
    PixelImage image;
    image.width = static_cast<int>(reader.width);
    image.height = static_cast<int>(reader.height);
    image.rgba.resize(PNG_IMAGE_SIZE(reader));
    if (!png_image_finish_read(&reader, nullptr, image.rgba.data(), 0, nullptr)) {
        Log::Error("could not read PNG " + path + ": " + reader.message);
        png_image_free(&reader);
        return std::nullopt;
    }
    return image;
}

}  // namespace yuki
