#pragma once

#include <memory>

#include "engine/render/Shader.h"

namespace yuki {

// The floor of a frame: one full-screen triangle that samples a picture of the window's size and darkens
// its edges, after a clear. What any full-screen game pays a frame before it draws a thing of its own, so
// the frame-time bench holds the game's frames against it (and bench/FloorWindow.cpp draws it alone).
class FloorPass {
  public:
    // Needs a current GL context; nothing (with a log line) when its program does not build.
    static std::unique_ptr<FloorPass> Create(int width, int height);
    ~FloorPass();
    FloorPass(const FloorPass&) = delete;
    FloorPass& operator=(const FloorPass&) = delete;

    // Into the window's framebuffer, at the size it was made for.
    void Draw() const;

  private:
    FloorPass() = default;
    std::unique_ptr<Shader> _shader;
    unsigned _texture = 0, _vertexArray = 0;
    int _width = 0, _height = 0;
};

}  // namespace yuki
