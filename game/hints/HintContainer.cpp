/*
 * Runs one row of the hint list, from its button taps to the pop-ups it opens. The two hints open
 * directly, while the answer passes through a confirmation and a rewarded video before ShowAnswer
 * runs. Rows are made by cloning a template, so OnCloned has to give each copy its own parts and
 * click handlers.
 */
#include "game/hints/HintContainer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/foundation/Texts.h"
#include "game/services/AdmobInterstitialAd.h"
#include "game/services/AdmobReward.h"

namespace yuki {

void HintContainer::SetHintData(HintName _hintName, const std::string& _hintTitle, const std::string& _hint1,
                                const std::string& _hint2, const std::string& _answer,
                                const std::string& _answerImage) {
    hintName = _hintName;
    hint1 = _hint1;
    hint2 = _hint2;
    answer = _answer;
    answerImage = _answerImage;
    if (hintTitle) hintTitle->text = _hintTitle;
}

// Replaces only the answer's text; ShowAnswer reads it when it runs, so a later change still
// counts.
void HintContainer::ReSetAnsContent(const std::string& _content) { answer = _content; }

void HintContainer::ShowHint1() { _ShowHint(TextOf("hints.hint1"), hint1); }

void HintContainer::ShowHint2() { _ShowHint(TextOf("hints.hint2"), hint2); }

void HintContainer::_ShowHint(const std::string& title, const std::string& text) {
    if (auto* ad = AdmobInterstitialAd::instance()) ad->ShowInterStitialAd();
    if (dialogues.showSimpleDialogue) dialogues.showSimpleDialogue(title, text);
}

void HintContainer::TapAnswerButton() {
    // Without the confirmation dialogue no video is started.
    if (!dialogues.showAlertDialogue) return;
    dialogues.showAlertDialogue(TextOf("hints.answerAfterVideo"), [this] {
        // Both callbacks hold this row by pointer, so it must still exist when the dialogue or the
        // video answers.
        if (auto* reward = AdmobReward::instance()) reward->ShowReawrd([this] { ShowAnswer(); });
    });
}

void HintContainer::ShowAnswer() {
    if (dialogues.showAnswerDialogue)
        dialogues.showAnswerDialogue(TextOf("hints.answer"), answer, answerImage);
}

void HintContainer::OnEnable() { _ShowAnswerButtonIfReady(); }

// A video that becomes ready while the list is open brings the answer button at once.
void HintContainer::Update() { _ShowAnswerButtonIfReady(); }

void HintContainer::_ShowAnswerButtonIfReady() {
    auto* reward = AdmobReward::instance();
    bool ready = reward && reward->IsLoaded();
    // Called on every Update, so the button is switched only when its state differs from ready.
    if (ansButton && ansButton->gameObject().activeSelf() != ready) ansButton->gameObject().SetActive(ready);
}

void HintContainer::OnCloned(const CloneMap& map) {
    hintTitle = map.Remap(hintTitle);
    ansButton = map.Remap(ansButton);
    hint1Button = map.Remap(hint1Button);
    hint2Button = map.Remap(hint2Button);
    // Must follow the remapping, or the handlers would go onto the template's buttons.
    _Connect();
}

void HintContainer::_Connect() {
    // Assignment replaces handlers copied from the template, which would call the template's row.
    if (hint1Button) hint1Button->onClick = {[this] { ShowHint1(); }};
    if (hint2Button) hint2Button->onClick = {[this] { ShowHint2(); }};
    if (ansButton) ansButton->onClick = {[this] { TapAnswerButton(); }};
}

}  // namespace yuki
