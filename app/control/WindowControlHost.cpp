#include "app/control/WindowControlHost.h"

namespace yuki {

WindowControlHost::WindowControlHost(WindowedGame& game) : _game(game) { _game.RunFrame(); }

void WindowControlHost::Pointer(InputEvent::Type type, Vec2 at, int pointerId) {
    InputEvent e;
    e.type = type;
    e.pointerId = pointerId;
    e.position = at;
    _game.Push(e);
}

void WindowControlHost::RunFrames(int frames) {
    for (int i = 0; i < frames && Running(); ++i) _game.RunFrame();
}

std::string WindowControlHost::Screenshot(const std::string& file) {
    return _game.SaveScreenshot(file) ? "" : "cannot write " + file;
}

}  // namespace yuki
