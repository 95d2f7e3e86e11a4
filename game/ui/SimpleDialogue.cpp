/*
 * Fills in the title and body before activating the guard and panel, so old text is not shown;
 * closing hides both, and references that are null are skipped.
 */
#include "game/ui/SimpleDialogue.h"

namespace yuki {

void SimpleDialogue::ShowSimpleDialogue(const std::string& _title, const std::string& _contentsText) {
    if (_titleText) _titleText->text = _title;
    if (_contents) _contents->text = _contentsText;
    if (rayCastGuard) rayCastGuard->SetActive(true);
    if (simpleDialoguePanel) simpleDialoguePanel->SetActive(true);
}

void SimpleDialogue::CloseSimpleDialogue() {
    if (rayCastGuard) rayCastGuard->SetActive(false);
    if (simpleDialoguePanel) simpleDialoguePanel->SetActive(false);
}

}  // namespace yuki
