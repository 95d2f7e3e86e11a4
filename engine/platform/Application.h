#pragma once

#include <functional>

namespace yuki {

// Process-wide requests the game makes of its platform: quitting, and the
// render resolution (a render scale; the user's display mode is never changed).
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
    // Window size in pixels as the back end reports it.
    static int width() { return _width; }
    static int height() { return _height; }
    static int refreshRate() { return _refreshRate; }
    // Render target size the game asked for; zero until it asks.
    static int renderWidth() { return _renderWidth; }
    static int renderHeight() { return _renderHeight; }

    static void SetResolution(int width, int height, bool fullScreen, int refreshRate);
    static void SetWindowSize(int width, int height);
    // The back end listens to follow resolution requests.
    static void OnResolutionRequest(std::function<void(int, int, bool)> listener);

  private:
    static inline int _width = 0, _height = 0, _refreshRate = 30;
    static inline int _renderWidth = 0, _renderHeight = 0;
};

}  // namespace yuki
