#pragma once

#include "app/control/GameControlHost.h"
#include "engine/core/World.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/save/SaveStore.h"
#include "engine/ui/TapRouter.h"
#include "game/foundation/GameContent.h"

namespace yuki {

// The real game without a window, for the control protocol: its own world stepped at a fixed
// 1/30 s on the headless back end, with taps routed as on a phone. The store and the content must
// outlive the host.
class GameHost : public GameControlHost {
  public:
    GameHost(SaveStore& store, const GameContent& content);

    World& world() { return _world; }

    void Pointer(InputEvent::Type type, Vec2 at, int pointerId) override;
    void Send(const InputEvent& event) override { _backend.Push(event); }
    void RunFrames(int frames) override;

  protected:
    World& gameWorld() override { return _world; }
    const TapRouter& taps() const override { return _router; }
    bool paused() const override { return _loop.paused(); }

  private:
    void aimTapsThroughMainCamera();

    World _world;
    HeadlessBackend _backend;
    FrameLoop _loop{_world, _backend};
    TapRouter _router{_world};
};

}  // namespace yuki
