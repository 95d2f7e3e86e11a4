#include "game/events/EventManager.h"

// The timed sequences and panels that the events hand over to. Each is empty
// until its own work lands; the comment at its declaration names that work.
namespace yuki {

void EventManager::Logging() {}
void EventManager::DropRock() {}
void EventManager::DigItem0() {}
void EventManager::DigItem1() {}
void EventManager::DigItem2() {}
void EventManager::Fishing() {}
void EventManager::DoSunMoveEvent(const Event&) {}
void EventManager::NotDoSunMoveEvent() {}
void EventManager::CheckTimeForSunMove() {}
void EventManager::CheckCallHelpEvent() {}
void EventManager::NoticeOthers() {}
void EventManager::Quiz0() {}
void EventManager::Quiz5() {}

void EventManager::ShowSelectQuizPanel(int) {}
void EventManager::ClosePanel() {}
void EventManager::ShowExplainDialogue() {}

}  // namespace yuki
