#include "app/GameHost.h"

namespace yuki {

GameHost::GameHost(SaveStore& store, const GameContent& content)
    : HeadlessGame(store, content), GameControlHostOf(session) {
    // The scene's first frame (its Start steps, the fade-in) runs before the first command, so
    // what `targets` lists is what a tap then reaches.
    session.RunFrame();
}

void GameHost::RunFrames(int frames) {
    for (int i = 0; i < frames && Running(); ++i) session.RunFrame();
}

}  // namespace yuki
