#pragma once

#include "app/GameSession.h"
#include "app/control/GameControlHost.h"
#include "engine/platform/headless/HeadlessBackend.h"

namespace yuki {

class SaveStore;
struct GameContent;

namespace detail {
// The back end goes before the session that runs on it, so both come before the host's base.
struct HeadlessGame {
    HeadlessGame(SaveStore& store, const GameContent& content) : session(backend, TheGame(store, content)) {}
    HeadlessBackend backend;
    GameSession session;
};
}  // namespace detail

// The game session without a window, for the control protocol: stepped a fixed 1/30 s a frame on the
// headless back end, nothing drawn. The store and the content must outlive the host.
class GameHost : private detail::HeadlessGame, public GameControlHostOf<GameSession> {
  public:
    GameHost(SaveStore& store, const GameContent& content);

    World& world() { return session.world(); }
    void RunFrames(int frames) override;
};

}  // namespace yuki
