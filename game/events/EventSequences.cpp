#include "game/events/EventManager.h"

// The timed sequences and panels that the events hand over to. Each is empty
// until its own work lands; the comment at its declaration names that work.
namespace yuki {

void EventManager::ShowSelectQuizPanel(int) {}
void EventManager::ClosePanel() {}
void EventManager::ShowExplainDialogue() {}

}  // namespace yuki
