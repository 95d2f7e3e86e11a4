#include "engine/render/Texture.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Gl.h"

namespace yuki {

namespace {

// One shader for both kinds: a single-channel texture reads as alpha over white. Desktop GL and GL ES
// do that with a swizzle; WebGL2 has none, so there the channel goes up as the alpha of white RGBA.
#ifdef __EMSCRIPTEN__
constexpr bool kSwizzles = false;
#else
constexpr bool kSwizzles = true;
#endif

bool StoredAsRgba(Texture::Format format) { return format == Texture::Format::Rgba8 || !kSwizzles; }

void Formats(Texture::Format format, GLint& internal, GLenum& external) {
    internal = StoredAsRgba(format) ? GL_RGBA8 : GL_R8;
    external = StoredAsRgba(format) ? GL_RGBA : GL_RED;
}

// `pixels` as GL takes them for a texture of `format`: a copy in white RGBA where there is no swizzle.
const std::uint8_t* Uploaded(Texture::Format format, const std::uint8_t* pixels, std::size_t count,
                             std::vector<std::uint8_t>& expanded) {
    if (!pixels || format == Texture::Format::Rgba8 || kSwizzles) return pixels;
    expanded.assign(count * 4, 255);
    for (std::size_t i = 0; i < count; ++i) expanded[i * 4 + 3] = pixels[i];
    return expanded.data();
}

}  // namespace

std::unique_ptr<Texture> Texture::Create(int width, int height, Format format, const std::uint8_t* pixels,
                                         bool smooth) {
    if (width <= 0 || height <= 0) {
        Log::Error("texture size must be positive");
        return nullptr;
    }
    GLint internal;
    GLenum external;
    Formats(format, internal, external);
    unsigned handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> expanded;
    std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    glTexImage2D(GL_TEXTURE_2D, 0, internal, width, height, 0, external, GL_UNSIGNED_BYTE,
                 Uploaded(format, pixels, count, expanded));
    GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (format == Format::Alpha8 && kSwizzles) {
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    }
    if (!pixels) {
        // GL leaves new storage undefined; an atlas must start transparent.
        std::size_t bytes = count * (StoredAsRgba(format) ? 4u : 1u);
        std::unique_ptr<std::uint8_t[]> zeros(new std::uint8_t[bytes]());
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, external, GL_UNSIGNED_BYTE, zeros.get());
    }
    return std::unique_ptr<Texture>(new Texture(handle, width, height, format));
}

Texture::~Texture() { glDeleteTextures(1, &_handle); }

bool Texture::Update(int x, int y, int width, int height, const std::uint8_t* pixels) {
    if (!pixels || x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > _width ||
        y + height > _height) {
        Log::Error("texture update outside the texture");
        return false;
    }
    GLint internal;
    GLenum external;
    Formats(_format, internal, external);
    glBindTexture(GL_TEXTURE_2D, _handle);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    std::vector<std::uint8_t> expanded;
    std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, external, GL_UNSIGNED_BYTE,
                    Uploaded(_format, pixels, count, expanded));
    return true;
}

}  // namespace yuki
