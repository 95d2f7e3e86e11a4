#pragma once

#include "app/control/GameControlHost.h"
#include "app/web/WebGame.h"

namespace yuki {

// The page's game for the control protocol (`window.yuki.command`): each command's frames step the
// game a fixed 1/30 s as the desktop's do, and only the last of them is drawn, so that a long
// `advance` does not wait on the picture.
class WebControlHost : public GameControlHost {
  public:
    explicit WebControlHost(WebGame& game) : _game(game) {}

    void Pointer(InputEvent::Type type, Vec2 at, int pointerId) override;
    void Send(const InputEvent& event) override { _game.PushReference(event); }
    void RunFrames(int frames) override;
    std::string Screenshot(const std::string&) override {
        return "no PNG files in the browser: the page takes its own";
    }

  protected:
    World& gameWorld() override { return _game.world(); }
    const TapRouter& taps() const override { return _game.taps(); }
    bool paused() const override { return _game.paused(); }

  private:
    WebGame& _game;
};

}  // namespace yuki
