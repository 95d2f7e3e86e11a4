#pragma once

namespace yuki {

// An offscreen target. Without samples its colour is a texture the next pass can read; with samples
// it is multisampled and must be resolved into a plain one with BlitTo.
class Framebuffer {
  public:
    Framebuffer() = default;
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    // Makes the storage when the size or kind changed; false when GL calls the result incomplete.
    bool Ensure(int width, int height, int samples, bool depth);
    void Bind() const;
    // Copies the colour into `target` (0 is the window), scaling to its size.
    void BlitTo(unsigned target, int targetWidth, int targetHeight) const;
    unsigned handle() const { return _fbo; }
    unsigned colorTexture() const { return _texture; }
    int width() const { return _width; }
    int height() const { return _height; }

  private:
    void release();

    unsigned _fbo = 0, _texture = 0, _colorBuffer = 0, _depthBuffer = 0;
    int _width = 0, _height = 0, _samples = 0;
    bool _depth = false;
};

}  // namespace yuki
