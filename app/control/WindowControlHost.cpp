/*
 * Draws the commands' frames through the windowed game, stopping early after a quit, and turns a
 * failed picture into the protocol's error text.
 */
#include "app/control/WindowControlHost.h"

namespace yuki {

WindowControlHost::WindowControlHost(WindowedGame& game) : GameControlHostOf(game) { _game.RunFrame(); }

void WindowControlHost::RunFrames(int frames) {
    for (int i = 0; i < frames && Running(); ++i) _game.RunFrame();
}

std::string WindowControlHost::Screenshot(const std::string& file) {
    return _game.SaveScreenshot(file) ? "" : "cannot write " + file;
}

}  // namespace yuki
