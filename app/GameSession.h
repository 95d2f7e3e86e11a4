#pragma once

#include <functional>
#include <string>

#include "app/SteppedBackend.h"
#include "engine/core/World.h"
#include "engine/platform/FrameLoop.h"
#include "engine/render/RenderFrame.h"
#include "engine/ui/TapRouter.h"
#include "game/foundation/Records.h"

namespace yuki {

class Renderer;
class SaveStore;
class SceneRenderer;
struct GameContent;

// What a session plays: `fill` registers the scenes and loads the first; the slots' pictures are drawn
// from `items` (none when empty).
struct SessionPlay {
    std::function<void(World& world)> fill;
    const ItemDataBase* items = nullptr;
};

// The game as a player meets it: on `firstScene` (the title, or the game scene for the benches) over
// `store`. The store and the content must outlive the session.
SessionPlay TheGame(SaveStore& store, const GameContent& content,
                    const std::string& firstScene = "TitleScene");

// Where a host that draws lets the session draw: its renderer and scene renderer, with `msaaSamples` a
// pixel for the game's frames.
struct SessionScreen {
    Renderer* renderer = nullptr;
    SceneRenderer* scene = nullptr;
    int msaaSamples = 0;
};

// The game put together once for every host: the world and its scenes, taps routed and aimed through
// the main camera, the zoomed item view's fingers, the player's keys and flick, the slots' pictures
// and the endings' pictures, on the frame loop. A host hands it a back end (its clock and input), a
// screen when it draws, and runs its frames; everything else a player sees is the same on each.
// The session goes before the back end, the screen and the sound it plays on.
class GameSession {
  public:
    // `fixedStepSeconds` > 0: every frame advances the game that much, whatever the back end's clock
    // says (scripts in a window); 0: the back end's own clock.
    GameSession(Backend& backend, const SessionPlay& play, SessionScreen screen = {},
                double fixedStepSeconds = 0);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // One frame, drawn when `draw` and there is a screen; false once the game or the window asked to quit.
    bool RunFrame(bool draw = true);
    // Input for the next frame, in reference-canvas units, as a finger would give it.
    void Push(InputEvent e);
    // The slots' pictures, at the size a slot shows them on this screen. The title shows none, so they
    // wait for its first frame to be on screen; a host that knows sooner when that is may call it then.
    void DrawItemPictures();
    // For the benches: the viewpoint whose frame draws the most meshes, snow at its top rate, post on.
    void ShowBusiestView();
    void SetPauseListener(FrameLoop::PauseListener listener) { _loop.SetPauseListener(std::move(listener)); }

    World& world() { return _world; }
    const TapRouter& taps() const { return _taps; }
    bool paused() const { return _loop.paused(); }
    long framesDrawn() const { return _framesDrawn; }
    const RenderFrame& lastFrame() const { return _lastFrame; }

  private:
    void onInput(const std::vector<InputEvent>& events);
    void draw();

    Backend& _backend;
    SteppedBackend _stepped;
    SessionScreen _screen;
    const ItemDataBase* _items;
    World _world;
    TapRouter _taps{_world};
    FrameLoop _loop{_world, _stepped};
    RenderFrame _lastFrame;
    bool _drawThisFrame = true;
    bool _picturesDrawn = false;
    long _framesDrawn = 0;
};

}  // namespace yuki
