#pragma once

#include <memory>

#include "app/GameSession.h"
#include "engine/platform/web/WebAudioOutput.h"
#include "engine/platform/web/WebBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"

namespace yuki {

// The game session on the page's canvas: WebGL2, Web Audio and the browser's animation frames around
// it, in the order they go away again (the session before the GL objects).
class WebGame {
  public:
    // Nothing (with a log line) when the renderer cannot start.
    static std::unique_ptr<WebGame> Create(const SessionPlay& play);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // One game frame of `seconds`, drawn or not; false once the game asked to quit.
    bool RunFrame(double seconds, bool draw) {
        _backend->SetNextStep(seconds);
        return _session->RunFrame(draw);
    }
    GameSession& session() { return *_session; }

  private:
    WebGame() = default;
    bool start(const SessionPlay& play);

    std::unique_ptr<WebBackend> _backend;
    std::unique_ptr<WebAudioOutput> _audio;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<SceneRenderer> _scene;
    std::unique_ptr<GameSession> _session;
};

}  // namespace yuki
