#pragma once

#include <cstdint>
#include <memory>

namespace yuki {

// A 2D texture for the UI layer. An Alpha texture holds one byte a pixel and samples as white with that
// alpha, so a glyph atlas tints with the quad's colour.
class Texture {
  public:
    enum class Format { Rgba8, Alpha8 };

    // `pixels` may be null for a texture filled later; rows run top to bottom. Needs a current GL context.
    static std::unique_ptr<Texture> Create(int width, int height, Format format, const std::uint8_t* pixels,
                                           bool smooth = true);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // Replaces a rectangle of pixels (rows of `width` tightly packed); a rectangle reaching outside is
    // refused.
    bool Update(int x, int y, int width, int height, const std::uint8_t* pixels);
    int width() const { return _width; }
    int height() const { return _height; }
    Format pixelFormat() const { return _format; }
    unsigned handle() const { return _handle; }

  private:
    Texture(unsigned handle, int width, int height, Format format)
        : _handle(handle), _width(width), _height(height), _format(format) {}

    unsigned _handle = 0;
    int _width = 0, _height = 0;
    Format _format = Format::Rgba8;
};

}  // namespace yuki
