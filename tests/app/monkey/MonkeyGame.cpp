/*
 * Runs one game at a time over an in-memory store, and begins the next over a copy of what the
 * last one saved. Both constructors and Restart end in _Start, which builds the host, registers
 * the game scene with it and opens the control session that commands go through. The load count
 * and the clock noted at each load belong to this object and not to a game, so they carry on
 * across restarts.
 */
#include "tests/app/monkey/MonkeyGame.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/endings/EndingManager.h"
#include "game/events/EventManager.h"
#include "game/foundation/SaveKeys.h"
#include "game/services/AdvertService.h"
#include "game/session/GameScene.h"

namespace yuki {
namespace {

std::unique_ptr<MemorySaveStore> CopyOf(const SaveStore& saved) {
    auto copy = std::make_unique<MemorySaveStore>();
    for (const std::string& key : saved.Keys())
        if (auto value = saved.Load(key)) copy->Save(key, *value);
    return copy;
}

}  // namespace

MonkeyGame::MonkeyGame(const GameContent& content)
    : _content(content), _store(std::make_unique<MemorySaveStore>()) {
    _Start();
}

MonkeyGame::MonkeyGame(const GameContent& content, const SaveStore& saved)
    : _content(content), _store(CopyOf(saved)) {
    _Start();
}

MonkeyGame::~MonkeyGame() {
    _session.reset();
    _host.reset();
}

void MonkeyGame::_Start() {
    Application::ResetQuit();
    // The game as a player gets it, whatever advert service a test before this one left configured.
    UseAdvertService(nullptr);
    _host = std::make_unique<GameHost>(*_store, _content);
    // The same scene as the binary's, counted, with the clock the store held when it began.
    _host->world().RegisterScene("GameScene", [this] {
        ++_gameLoads;
        // Read before BuildGameScene gets the store, so this is the clock the ended game left
        // behind, whatever the new scene writes.
        _storedClockAtLoad = _store->LoadFloat(SaveKeys::CurrentTime);
        BuildGameScene(*_store, _content);
    });
    _session = std::make_unique<ControlSession>(*_host);
}

void MonkeyGame::Restart() {
    // Copied while the old game still stands: anything its teardown might write goes to the old
    // store and is lost with it.
    auto copy = CopyOf(*_store);
    _session.reset();
    _host.reset();
    // The old host was built over the old store, so the store is replaced only once session and
    // host are gone.
    _store = std::move(copy);
    _Start();
}

void MonkeyGame::ForgetLog() {
    _session->Execute("log");
    Log::Clear();
}

bool MonkeyGame::HasTarget(const std::string& name) {
    auto targets = Targets();
    return std::any_of(targets.begin(), targets.end(),
                       [&](const ControlTarget& t) { return t.name == name; });
}

bool MonkeyGame::InGameScene() const { return _host->world().sceneName() == "GameScene"; }

bool MonkeyGame::GameOver() const {
    const EventManager* events = EventManager::instance();
    return InGameScene() && events && events->gameOverFlag;
}

bool MonkeyGame::InBonusMode() { return State().contains("bonus"); }

bool MonkeyGame::EndingShown() const {
    const EndingManager* endings = EndingManager::instance();
    return InGameScene() && endings && endings->endingPanel && endings->endingPanel->activeInHierarchy();
}

}  // namespace yuki
