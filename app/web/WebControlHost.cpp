/*
 * Steps the page's game by the host's fixed frame length; of three frames asked for, the one at i
 * == 2 is drawn.
 */
#include "app/web/WebControlHost.h"

namespace yuki {

void WebControlHost::Pointer(InputEvent::Type type, Vec2 at, int pointerId) {
    InputEvent e;
    e.type = type;
    e.pointerId = pointerId;
    e.position = at;
    _game.PushReference(e);
}

void WebControlHost::RunFrames(int frames) {
    for (int i = 0; i < frames && Running(); ++i) _game.RunFrame(frameSeconds(), i + 1 == frames);
}

}  // namespace yuki
