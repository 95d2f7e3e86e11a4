/*
 * Runs a yes/no prompt whose callbacks wait in _cacheMethod from the time it is shown until it is
 * answered. Both buttons go through CloseAlertDialogue, which empties that list and the text, so
 * declining drops the callbacks unrun.
 */
#include "game/ui/AlertDialogue.h"

namespace yuki {

void AlertDialogue::Start() {
    if (alertDialoguePanel && alertDialoguePanel->activeSelf()) alertDialoguePanel->SetActive(false);
}

void AlertDialogue::ShowAlertDialogue(const std::string& _contets, AlertDialogueMethod _yesMethod) {
    if (rayCastGuard) rayCastGuard->SetActive(true);
    if (alertDialoguePanel) alertDialoguePanel->SetActive(true);
    // Callbacks add up: two calls before an answer show only the second text, but yes runs both in
    // order.
    if (_yesMethod) _cacheMethod.push_back(std::move(_yesMethod));
    if (text) text->text = _contets;
}

void AlertDialogue::PushYesButton() {
    // Closed before the callbacks run, so a callback that opens a new alert keeps it open.
    std::vector<AlertDialogueMethod> held = std::move(_cacheMethod);
    CloseAlertDialogue();
    for (AlertDialogueMethod& method : held) method();
}

void AlertDialogue::PushNoButton() { CloseAlertDialogue(); }

void AlertDialogue::CloseAlertDialogue() {
    if (rayCastGuard) rayCastGuard->SetActive(false);
    _cacheMethod.clear();
    if (text) text->text.clear();
    if (alertDialoguePanel) alertDialoguePanel->SetActive(false);
}

}  // namespace yuki
