#pragma once

#include "app/control/GameControlHost.h"
#include "app/window/WindowedGame.h"

namespace yuki {

// The game in its window, for the control protocol: the commands' frames are drawn as they run.
class WindowControlHost : public GameControlHost {
  public:
    // Runs the scene's first frame, as the headless host does, so that the first command sees it.
    explicit WindowControlHost(WindowedGame& game);

    void Pointer(InputEvent::Type type, Vec2 at, int pointerId) override;
    void Send(const InputEvent& event) override { _game.Push(event); }
    void RunFrames(int frames) override;
    std::string Screenshot(const std::string& file) override;

  protected:
    World& gameWorld() override { return _game.world(); }
    const TapRouter& taps() const override { return _game.taps(); }
    bool paused() const override { return _game.paused(); }

  private:
    WindowedGame& _game;
};

}  // namespace yuki
