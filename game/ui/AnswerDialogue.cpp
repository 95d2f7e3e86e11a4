/*
 * Fills a panel with a title, a text and an optional picture looked up by name in ItemSprites, and
 * switches a raycast guard on and off with it.
 */
#include "game/ui/AnswerDialogue.h"

#include "game/ui/ItemSprites.h"

namespace yuki {

void AnswerDialogue::ShowAnswerDialogue(const std::string& _title, const std::string& _contentsText,
                                        const std::string& _picture) {
    if (_titleText) _titleText->text = _title;
    if (_contents) _contents->text = _contentsText;
    if (_answerImage) {
        // An empty name clears the last answer's sprite and hides the image; an unregistered one
        // leaves it active without a sprite.
        _answerImage->sprite = _picture.empty() ? std::nullopt : ItemSprites::Find(_picture);
        _answerImage->gameObject().SetActive(!_picture.empty());
    }
    if (rayCastGuard) rayCastGuard->SetActive(true);
    if (answerDialoguePanel) answerDialoguePanel->SetActive(true);
}

void AnswerDialogue::CloseAnswerDialogue() {
    if (rayCastGuard) rayCastGuard->SetActive(false);
    if (answerDialoguePanel) answerDialoguePanel->SetActive(false);
}

}  // namespace yuki
