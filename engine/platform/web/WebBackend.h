#pragma once

#include <emscripten/html5.h>

#include <vector>

#include "engine/platform/Backend.h"

namespace yuki {

// The page's canvas as a back end: the browser's touch (every finger), mouse, keys, resizes, blur and
// visibility arrive through emscripten's html5 events and are handed to the next frame. Positions
// are CSS pixels of the canvas; the canvas itself is kept at CSS pixels times the device pixel ratio.
class WebBackend final : public Backend {
  public:
    // Makes the WebGL2 context of the canvas `#screen`, listens on it and the window, sizes it.
    WebBackend();
    ~WebBackend() override;
    WebBackend(const WebBackend&) = delete;
    WebBackend& operator=(const WebBackend&) = delete;

    // The game seconds the next frame advances (the host decides: real time, or a command's fixed step).
    void SetNextStep(double seconds) { _step = seconds; }
    void Push(const InputEvent& e) { _queued.push_back(e); }

    double BeginFrame(std::vector<InputEvent>& events) override;
    // The browser shows the frame when the animation frame's callback returns.
    void EndFrame() override {}
    int width() const override { return _cssWidth; }
    int height() const override { return _cssHeight; }
    bool hasWindow() const override { return true; }
    // False when the browser gave no WebGL2 context.
    bool hasContext() const { return _context > 0; }
    int drawableWidth() const override { return _pixelWidth; }
    int drawableHeight() const override { return _pixelHeight; }

    // Called by the html5 callbacks.
    void Resized();
    void Visible(bool visible);
    void Focused(bool focused);

  private:
    std::vector<InputEvent> _queued;
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE _context = 0;
    double _step = 0;
    int _cssWidth = 1, _cssHeight = 1, _pixelWidth = 1, _pixelHeight = 1;
    bool _visible = true, _focused = true, _reportedShown = true;
};

}  // namespace yuki
