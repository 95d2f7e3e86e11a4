#pragma once

#include <memory>

#include "engine/core/World.h"
#include "engine/platform/FrameLoop.h"
#include "engine/platform/web/WebAudioOutput.h"
#include "engine/platform/web/WebBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderer.h"
#include "engine/ui/TapRouter.h"
#include "game/session/GameContent.h"

namespace yuki {

class SaveStore;

// The game on the page's canvas: title first, over the player's save, with the renderer, the taps and
// the frame loop that the browser's animation frames drive. Everything it wires goes away in the
// reverse order (the world before the GL objects).
class WebGame {
  public:
    // Nothing (with a log line) when the renderer cannot start. `firstScene` is "TitleScene" for the
    // player, "GameScene" for the bench.
    static std::unique_ptr<WebGame> Create(SaveStore& store, const GameContent& content,
                                           const std::string& firstScene = "TitleScene");
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // One game frame of `seconds`, drawn or not; false once the game asked to quit.
    bool RunFrame(double seconds, bool draw);
    // The slots' pictures, drawn from the items' models at the size a slot shows them on this screen.
    // The title shows none, so the page draws them after its first frame, before the game takes input.
    void DrawItemPictures();
    // For the bench: the viewpoint whose frame draws the most meshes, snow at its top rate, post on.
    void ShowHeaviestView();
    // Input for the next frame, in reference-canvas units, as a finger would give it.
    void Push(InputEvent e);

    World& world() { return *_world; }
    const TapRouter& taps() const { return *_taps; }
    bool paused() const { return _loop->paused(); }
    long framesDrawn() const { return _framesDrawn; }

  private:
    WebGame() = default;
    bool start(SaveStore& store, const GameContent& content, const std::string& firstScene);
    void onInput(const std::vector<InputEvent>& events);
    void draw();

    std::unique_ptr<WebBackend> _backend;
    std::unique_ptr<WebAudioOutput> _audio;
    std::unique_ptr<Renderer> _renderer;
    std::unique_ptr<SceneRenderer> _scene;
    std::unique_ptr<World> _world;
    std::unique_ptr<TapRouter> _taps;
    std::unique_ptr<FrameLoop> _loop;
    const GameContent* _content = nullptr;
    bool _drawThisFrame = true;
    long _framesDrawn = 0;
};

}  // namespace yuki
