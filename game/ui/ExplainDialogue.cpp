/*
 * Switches between ready-made pages by keeping just the one at the current index active. Closing
 * hides the panel and the guard but leaves the index alone.
 */
#include "game/ui/ExplainDialogue.h"

namespace yuki {

void ExplainDialogue::Awake() {
    if (_contents.empty()) return;
    _currentContentsOfNum = 0;
    _ShowOnlyCurrent();
}

void ExplainDialogue::Start() {
    if (explainDialoguePanel && explainDialoguePanel->activeSelf()) explainDialoguePanel->SetActive(false);
}

void ExplainDialogue::ShowExplainDialogue() {
    if (rayCastGuard) rayCastGuard->SetActive(true);
    if (explainDialoguePanel) explainDialoguePanel->SetActive(true);
}

void ExplainDialogue::PushNextButton() {
    // The size is cast to signed before subtracting, so an empty list gives -1 and the index stays
    // 0. With three pages it stops at 2.
    if (_currentContentsOfNum < static_cast<std::int32_t>(_contents.size()) - 1) ++_currentContentsOfNum;
    _ShowOnlyCurrent();
}

void ExplainDialogue::PushPreviousButton() {
    if (_currentContentsOfNum > 0) --_currentContentsOfNum;
    _ShowOnlyCurrent();
}

void ExplainDialogue::CloseExplainDialogue() {
    if (rayCastGuard) rayCastGuard->SetActive(false);
    if (explainDialoguePanel) explainDialoguePanel->SetActive(false);
}

void ExplainDialogue::_ShowOnlyCurrent() {
    for (GameObject* page : _contents)
        if (page) page->SetActive(false);
    // Covers the empty list, where index 0 is already out of range.
    if (_currentContentsOfNum < static_cast<std::int32_t>(_contents.size()) &&
        _contents[_currentContentsOfNum])
        _contents[_currentContentsOfNum]->SetActive(true);
}

}  // namespace yuki
