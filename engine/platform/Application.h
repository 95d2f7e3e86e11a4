#pragma once

namespace yuki {

// Process-wide requests the game makes of its platform: quitting, and the render resolution (a render
// scale; the user's display mode is never changed).
class Application {
  public:
    static void Quit() { _quitRequested = true; }
    static bool quitRequested() { return _quitRequested; }
    static void ResetQuit() { _quitRequested = false; }

  private:
    static inline bool _quitRequested = false;
};

class Screen {
  public:
    // The screen's size in pixels (the drawable's) as the frame loop last saw it.
    static int width() { return _width; }
    static int height() { return _height; }
    static int refreshRate() { return _refreshRate; }
    // At most how many pixels high the 3D picture is drawn, then scaled to the screen; 0: as high as the
    // screen.
    static int maxRenderHeight() { return _maxRenderHeight; }

    // The game's clamp: the 3D picture at most `maxHeight` pixels high (its width keeping the screen's
    // aspect), however the screen is resized, at `refreshRate` frames a second. The display mode is never
    // changed.
    static void ClampResolution(int maxHeight, int refreshRate);
    static void SetWindowSize(int width, int height);
    // No clamp, as at a session's start.
    static void Reset();

  private:
    static inline int _width = 0, _height = 0, _refreshRate = 30;
    static inline int _maxRenderHeight = 0;
};

}  // namespace yuki
