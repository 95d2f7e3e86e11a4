#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <vector>

#include "app/GameHost.h"
#include "app/control/ControlSession.h"
#include "engine/save/MemorySaveStore.h"
#include "game/session/GameContent.h"

namespace yuki {

// The real game as the `--control` binary runs it, opening on the title, over an in-memory store.
// Restart ends the game as a killed process would and starts a new one over a copy of what was
// saved, so nothing held only in memory survives.
class MonkeyGame {
  public:
    explicit MonkeyGame(const GameContent& content);
    // A game started over a copy of what `saved` holds, as the next process would find it.
    MonkeyGame(const GameContent& content, const SaveStore& saved);
    ~MonkeyGame();
    MonkeyGame(const MonkeyGame&) = delete;
    MonkeyGame& operator=(const MonkeyGame&) = delete;

    nlohmann::json Execute(const std::string& command) { return _session->Execute(command); }
    std::vector<ControlTarget> Targets() { return _host->Targets(); }
    bool HasTarget(const std::string& name);
    nlohmann::json State() { return _host->State(); }
    bool Running() const { return _host->Running(); }
    bool InGameScene() const;
    // The night's sequence has begun (the day ran out, or the play's progress was erased for it).
    bool GameOver() const;
    bool EndingShown() const;
    // Bonus mode looks round a view of its own and keeps nothing, so the saved play stays as it was.
    bool InBonusMode();

    void Restart();
    // Drops the log kept so far, so long plays do not grow it without end.
    void ForgetLog();

    // Loads of the game scene so far, and the clock the store held just before the latest one.
    const SaveStore& store() const { return *_store; }
    World& world() { return _host->world(); }
    int gameLoads() const { return _gameLoads; }
    std::optional<float> storedClockAtLoad() const { return _storedClockAtLoad; }

  private:
    void _Start();

    const GameContent& _content;
    std::unique_ptr<MemorySaveStore> _store;
    std::unique_ptr<GameHost> _host;
    std::unique_ptr<ControlSession> _session;
    int _gameLoads = 0;
    std::optional<float> _storedClockAtLoad;
};

}  // namespace yuki
