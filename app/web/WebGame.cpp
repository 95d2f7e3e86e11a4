/*
 * Builds the page's game part by part, giving up at the first part that fails, and ends the
 * session before unhooking its sound output.
 */
#include "app/web/WebGame.h"

#include "engine/content/AssetFolder.h"
#include "engine/font/Font.h"
#include "engine/scene/AudioSource.h"

namespace yuki {

std::unique_ptr<WebGame> WebGame::Create(const SessionPlay& play) {
    std::unique_ptr<WebGame> game(new WebGame());
    if (!game->start(play)) return nullptr;
    return game;
}

bool WebGame::start(const SessionPlay& play) {
    _backend = std::make_unique<WebBackend>();
    if (!_backend->hasContext()) return false;
    _renderer = Renderer::Create();
    if (!_renderer) return false;
    _scene = std::make_unique<SceneRenderer>(Font::OpenDefault(AssetFolder::Current().fonts()));
    _audio = std::make_unique<WebAudioOutput>();
    AudioSource::SetOutput(_audio.get());
    // The session gets bare pointers to the renderer and scene, so both must outlive it.
    _session = std::make_unique<GameSession>(*_backend, play, SessionScreen{_renderer.get(), _scene.get()});
    _session->SetPauseListener([](bool paused) { WebAudioOutput::SetSuspended(paused); });
    return true;
}

WebGame::~WebGame() {
    // Members are destroyed only after this body, so without the reset the session would outlive
    // the output unhooked below.
    _session.reset();
    // An output set since by someone else stays.
    if (AudioSource::output() == _audio.get()) AudioSource::SetOutput(nullptr);
}

}  // namespace yuki
