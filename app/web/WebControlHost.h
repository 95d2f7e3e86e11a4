#pragma once

#include "app/GameSession.h"
#include "app/control/GameControlHost.h"
#include "app/web/WebGame.h"

namespace yuki {

// The page's game for the control protocol (`window.yuki.command`): each command's frames step the
// game a fixed 1/30 s as the desktop's do, and only the last of them is drawn, so that a long
// `advance` does not wait on the picture.
class WebControlHost : public GameControlHostOf<GameSession> {
  public:
    explicit WebControlHost(WebGame& game) : GameControlHostOf(game.session()), _page(game) {}

    void RunFrames(int frames) override {
        for (int i = 0; i < frames && Running(); ++i) _page.RunFrame(frameSeconds(), i + 1 == frames);
    }
    std::string Screenshot(const std::string&) override {
        return "no PNG files in the browser: the page takes its own";
    }

  private:
    WebGame& _page;
};

}  // namespace yuki
