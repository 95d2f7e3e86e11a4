/*
 * Forwards three event manager calls to the quiz, zoom and explanation panels, each looked up at
 * call time; a call whose panel does not exist then is silently dropped.
 */
#include "game/events/EventManager.h"
#include "game/inventory/ZoomPanel.h"
#include "game/quiz/QuizPanel.h"
#include "game/ui/ExplainDialogue.h"

// The panels that the events hand over to.
namespace yuki {

void EventManager::ShowSelectQuizPanel(int quizNum) {
    if (auto* quiz = QuizPanel::instance()) quiz->ShowSelectQuizPanel(quizNum);
}
void EventManager::ClosePanel() {
    if (auto* zoom = ZoomPanel::instance()) zoom->ClosePanel();
}
void EventManager::ShowExplainDialogue() {
    if (auto* explain = ExplainDialogue::instance()) explain->ShowExplainDialogue();
}

}  // namespace yuki
