/*
 * Shows one puzzle at a time by switching its content object on, and keeps the field and the
 * message window in step with that. Opening hides every content, shows the chosen one, stops field
 * taps and resizes the message window; closing undoes this. Which quiz is open is not stored but
 * read back from the active states.
 */
#include "game/quiz/QuizPanel.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/BottomUIButton.h"
#include "game/world/CameraController.h"
#include "game/world/ColliderManager.h"
#include "game/world/FieldItemManager.h"

namespace yuki {

namespace {

// The window leaves parts of the field in sight; while a puzzle is open none of it takes taps.
void LetFieldTakeTaps(bool take) {
    auto* camera = CameraController::instance();
    // Without a camera, scene 0 is assumed for the field items.
    const int scene = camera ? camera->GetSceneState()[0] : 0;
    if (auto* colliders = ColliderManager::instance())
        take ? colliders->AbleCurrentSceneCollider() : colliders->DisabelCurrentSceneCollider();
    if (auto* items = FieldItemManager::instance())
        take ? items->AbleSceneCollider(scene) : items->DisableSceneCollider(scene);
}

}  // namespace

void QuizPanel::AllQuizOpen() {
    for (GameObject* content : quizContens)
        if (!content->activeSelf()) content->SetActive(true);
    if (quizPanel) quizPanel->SetActive(true);
}

void QuizPanel::ShowSelectQuizPanel(int quizOfNum) {
    if (quizOfNum < 0 || quizOfNum >= static_cast<int>(quizContens.size())) return;
    _InitQuizState();
    quizContens[static_cast<std::size_t>(quizOfNum)]->SetActive(true);
    if (quizPanel) quizPanel->SetActive(true);
    LetFieldTakeTaps(false);
    _FitMessageWindow(true);
    if (auto* buttons = BottomUIButton::instance()) buttons->ShowQuizOpen(true);
}

void QuizPanel::CloseQuizPanel() {
    // Read before _InitQuizState, which makes OpenQuiz return -1. Closing a panel that was not
    // open must leave the field's colliders as they are.
    const bool wasOpen = OpenQuiz() >= 0;
    _InitQuizState();
    if (quizPanel) quizPanel->SetActive(false);
    if (wasOpen) LetFieldTakeTaps(true);
    _FitMessageWindow(false);
    if (auto* buttons = BottomUIButton::instance()) buttons->ShowQuizOpen(false);
}

void QuizPanel::_FitMessageWindow(bool quizOpen) {
    if (!messageWindow || messageWindowHeightOverQuiz <= 0) return;
    if (quizOpen) {
        // Stored only while unset (-1), so opening a second quiz without closing keeps the true
        // height. With a window 420 high and 300 over a quiz, two opens still store 420, and
        // closing restores it.
        if (_messageWindowHeight < 0) _messageWindowHeight = messageWindow->sizeDelta.y;
        messageWindow->sizeDelta.y = messageWindowHeightOverQuiz;
    } else if (_messageWindowHeight >= 0) {
        messageWindow->sizeDelta.y = _messageWindowHeight;
        _messageWindowHeight = -1;
    }
}

int QuizPanel::OpenQuiz() const {
    if (quizPanel && !quizPanel->activeSelf()) return -1;
    for (std::size_t n = 0; n < quizContens.size(); ++n)
        if (quizContens[n]->activeSelf()) return static_cast<int>(n);
    return -1;
}

void QuizPanel::_InitQuizState() {
    for (GameObject* content : quizContens) content->SetActive(false);
}

// Points a cloned panel at its own copies, through references so that the list entries themselves
// change.
void QuizPanel::OnCloned(const CloneMap& map) {
    for (auto*& content : quizContens) content = map.Remap(content);
    quizPanel = map.Remap(quizPanel);
    messageWindow = map.Remap(messageWindow);
}

}  // namespace yuki
