#pragma once

#include "app/control/ControlHost.h"
#include "engine/core/World.h"
#include "engine/platform/headless/HeadlessBackend.h"
#include "engine/ui/TapRouter.h"

namespace yuki {

// What the game's hosts share, with or without a window: targets named as in ControlNames, the state,
// the log and quitting. Every frame a command runs advances the game a fixed 1/30 s, so a script
// answers alike in both.
class GameControlHost : public ControlHost {
  public:
    std::vector<ControlTarget> Targets() override;
    double frameSeconds() const override { return HeadlessBackend::kFrameSeconds; }
    nlohmann::json State() override;
    Log::Unread NewLogLines() override;
    bool Running() const override;
    void Quit() override { _quit = true; }

  protected:
    virtual World& gameWorld() = 0;
    virtual const TapRouter& taps() const = 0;
    // The frame loop holds the game while its window is in the background.
    virtual bool paused() const = 0;

  private:
    bool _quit = false;
};

// The control host of a game object that keeps its world, taps and pause and takes input for its next
// frame in reference-canvas units, as a finger would give it (GameSession). The hosts differ
// in how their frames run and how they take a picture.
template <class Game>
class GameControlHostOf : public GameControlHost {
  public:
    void Pointer(InputEvent::Type type, Vec2 at, int pointerId) override {
        _game.Push(InputEvent::Pointer(type, at, pointerId));
    }
    void Send(const InputEvent& event) override { _game.Push(event); }

  protected:
    explicit GameControlHostOf(Game& game) : _game(game) {}
    World& gameWorld() override { return _game.world(); }
    const TapRouter& taps() const override { return _game.taps(); }
    bool paused() const override { return _game.paused(); }

    Game& _game;
};

}  // namespace yuki
