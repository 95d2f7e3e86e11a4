#include "game/events/EventManager.h"

#include "game/inventory/ZoomPanel.h"
#include "game/ui/ExplainDialogue.h"

// The timed sequences and panels that the events hand over to. Each is empty
// until its own work lands; the comment at its declaration names that work.
namespace yuki {

void EventManager::ShowSelectQuizPanel(int) {}
void EventManager::ClosePanel() {
    if (auto* zoom = ZoomPanel::instance()) zoom->ClosePanel();
}
void EventManager::ShowExplainDialogue() {
    if (auto* explain = ExplainDialogue::instance()) explain->ShowExplainDialogue();
}

}  // namespace yuki
