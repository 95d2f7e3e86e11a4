/*
 * Owns one framebuffer object with its colour and optional depth storage, rebuilt by Ensure when
 * the request differs from what it holds. Colour lives either in a multisampled renderbuffer or in
 * a texture, and the other name stays 0. Callers run Ensure before Bind or BlitTo, since without
 * storage the handle is 0, which GL takes as the default framebuffer. The GL context must be
 * current for all of this, the freeing in the destructor included.
 */
#include "engine/render/Framebuffer.h"

#include "engine/core/Log.h"
#include "engine/render/Gl.h"

namespace yuki {

Framebuffer::~Framebuffer() { release(); }

void Framebuffer::release() {
    if (_texture) glDeleteTextures(1, &_texture);
    if (_colorBuffer) glDeleteRenderbuffers(1, &_colorBuffer);
    if (_depthBuffer) glDeleteRenderbuffers(1, &_depthBuffer);
    if (_fbo) glDeleteFramebuffers(1, &_fbo);
    // Zeroed names make a second release harmless and force the next Ensure to build again.
    _fbo = _texture = _colorBuffer = _depthBuffer = 0;
    _width = _height = 0;
}

bool Framebuffer::Ensure(int width, int height, int samples, bool depth) {
    // A match leaves the GL bindings alone, while a rebuild leaves the new framebuffer bound, so
    // callers must Bind before drawing.
    if (_fbo && width == _width && height == _height && samples == _samples && depth == _depth) return true;
    release();
    _width = width;
    _height = height;
    _samples = samples;
    _depth = depth;
    glGenFramebuffers(1, &_fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    if (samples > 0) {
        glGenRenderbuffers(1, &_colorBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, _colorBuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _colorBuffer);
    } else {
        glGenTextures(1, &_texture);
        glBindTexture(GL_TEXTURE_2D, _texture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // The default minifying filter wants mipmaps, and this texture has only level 0.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    }
    if (depth) {
        glGenRenderbuffers(1, &_depthBuffer);
        glBindRenderbuffer(GL_RENDERBUFFER, _depthBuffer);
        // Depth must have the colour's sample count or the framebuffer is incomplete; 0 samples
        // gives plain storage.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depthBuffer);
    }
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Log::Error("framebuffer " + std::to_string(width) + "x" + std::to_string(height) + " is incomplete");
        // After a failure nothing is kept, so the next Ensure with the same arguments tries again.
        release();
        return false;
    }
    return true;
}

void Framebuffer::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _fbo);
    glViewport(0, 0, _width, _height);
}

void Framebuffer::BlitTo(unsigned target, int targetWidth, int targetHeight) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _fbo);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target);
    bool sameSize = targetWidth == _width && targetHeight == _height;
    glBlitFramebuffer(0, 0, _width, _height, 0, 0, targetWidth, targetHeight, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
}

}  // namespace yuki
