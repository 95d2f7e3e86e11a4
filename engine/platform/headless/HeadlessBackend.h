#pragma once

#include <vector>

#include "engine/platform/Backend.h"

namespace yuki {

// No window: every frame is exactly 1/30 s and input comes from the caller
// (tests, the control protocol). The default size is the 1080 x 1920 reference
// canvas, so pointer coordinates and canvas coordinates agree.
class HeadlessBackend : public Backend {
  public:
    static constexpr double kFrameSeconds = 1.0 / 30.0;

    explicit HeadlessBackend(int width = 1080, int height = 1920);

    double BeginFrame(std::vector<InputEvent>& events) override;
    void EndFrame() override {}
    int width() const override { return _width; }
    int height() const override { return _height; }
    bool hasWindow() const override { return false; }

    // Queued input, delivered with the next frame.
    void Press(Vec2 at, int pointerId = 0);
    void Move(Vec2 to, int pointerId = 0);
    void Release(Vec2 at, int pointerId = 0);
    void Push(InputEvent event) { _queued.push_back(event); }

  private:
    void pointer(InputEvent::Type type, Vec2 at, int pointerId);
    int _width, _height;
    std::vector<InputEvent> _queued;
};

}  // namespace yuki
