/*
 * Runs the control commands' frames one by one through the game's window and takes pictures from
 * that same window.
 */
#include "app/control/WindowControlHost.h"

namespace yuki {

WindowControlHost::WindowControlHost(WindowedGame& game) : GameControlHostOf(game.session()), _window(game) {
    _window.RunFrame();
}

void WindowControlHost::RunFrames(int frames) {
    // Checked before every frame, so a long command stops early once the game no longer runs.
    for (int i = 0; i < frames && Running(); ++i) _window.RunFrame();
}

std::string WindowControlHost::Screenshot(const std::string& file) {
    return _window.SaveScreenshot(file) ? "" : "cannot write " + file;
}

}  // namespace yuki
