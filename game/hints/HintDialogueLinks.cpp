/*
 * Fills the three HintDialogues callbacks with calls that look up the dialogue's instance at the
 * moment of the call, not at link time. LinkHintDialogues can therefore run before the dialogues
 * exist.
 */
#include "game/hints/HintDialogues.h"
#include "game/ui/AlertDialogue.h"
#include "game/ui/AnswerDialogue.h"
#include "game/ui/SimpleDialogue.h"

namespace yuki {

HintDialogues LinkHintDialogues() {
    HintDialogues d;
    d.showSimpleDialogue = [](const std::string& title, const std::string& contents) {
        if (auto* dialogue = SimpleDialogue::instance()) dialogue->ShowSimpleDialogue(title, contents);
    };
    // Ownership of `yes` passes to the alert; with no alert it is dropped without being called.
    d.showAlertDialogue = [](const std::string& contents, std::function<void()> yes) {
        if (auto* alert = AlertDialogue::instance()) alert->ShowAlertDialogue(contents, std::move(yes));
    };
    d.showAnswerDialogue = [](const std::string& title, const std::string& contents,
                              const std::string& image) {
        if (auto* dialogue = AnswerDialogue::instance()) dialogue->ShowAnswerDialogue(title, contents, image);
    };
    return d;
}

}  // namespace yuki
