#pragma once

#include "app/GameSession.h"
#include "app/control/GameControlHost.h"
#include "app/window/WindowedGame.h"

namespace yuki {

// The game in its window, for the control protocol: the commands' frames are drawn as they run.
class WindowControlHost : public GameControlHostOf<GameSession> {
  public:
    // Runs the scene's first frame, as the headless host does, so that the first command sees it.
    explicit WindowControlHost(WindowedGame& game);

    void RunFrames(int frames) override;
    std::string Screenshot(const std::string& file) override;

  private:
    WindowedGame& _window;
};

}  // namespace yuki
