/*
 * Stores the requested resolution and the window size, and passes resolution requests to a single
 * listener.
 */
#include "engine/platform/Application.h"

#include <utility>

namespace yuki {
namespace {
std::function<void(int, int, bool)>& Listener() {
    static std::function<void(int, int, bool)> listener;
    return listener;
}
}  // namespace

void Screen::SetResolution(int width, int height, bool fullScreen, int refreshRate) {
    _renderWidth = width;
    _renderHeight = height;
    _refreshRate = refreshRate;
    // Called after the fields are stored, so the listener can read the new values; with none
    // registered they are just kept.
    if (Listener()) Listener()(width, height, fullScreen);
}

void Screen::SetWindowSize(int width, int height) {
    _width = width;
    _height = height;
}

void Screen::OnResolutionRequest(std::function<void(int, int, bool)> listener) {
    Listener() = std::move(listener);
}

}  // namespace yuki
