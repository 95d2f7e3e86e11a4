#include "game/world/GameOverGate.h"

// The event manager joins the game after the clock and the dialogue; until its
// header is there, these answer as a session without one.
#if __has_include("game/events/EventManager.h")
#include "game/events/EventManager.h"
#define YUKI_HAS_EVENT_MANAGER 1
#else
#define YUKI_HAS_EVENT_MANAGER 0
#endif

namespace yuki {

#if YUKI_HAS_EVENT_MANAGER

bool GameOverGate::gameOverFlag() {
    EventManager* events = EventManager::instance();
    return events && events->gameOverFlag;
}

bool GameOverGate::nowEndingFlag() {
    EventManager* events = EventManager::instance();
    return events && events->nowEndingFlag;
}

void GameOverGate::GameOver() {
    if (EventManager* events = EventManager::instance()) events->GameOver();
}

#else

bool GameOverGate::gameOverFlag() { return false; }

bool GameOverGate::nowEndingFlag() { return false; }

void GameOverGate::GameOver() {}

#endif

}  // namespace yuki
