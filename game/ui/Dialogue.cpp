/*
 * Runs the message window: sentences wait in a queue, DisplayNextSentence types them out one by
 * one, and once the queue is empty it either offers two options or closes the window. Starting a
 * dialogue resets everything first, then opens the window and stores the new callbacks and lines.
 * The yes callback serves two cases: without a branch it runs after the window has closed, and
 * with one it waits for TapYesButton.
 */
#include "game/ui/Dialogue.h"

#include <limits>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/foundation/Constants.h"
#include "game/foundation/ManagerCalls.h"
#include "game/foundation/Texts.h"
#include "game/world/ScreenManager.h"
#include "game/world/TimeController.h"

namespace yuki {

namespace {

// Length in bytes of the UTF-8 code point that starts at `i`.
std::size_t CodePointLength(const std::string& text, std::size_t i) {
    // Continuation bytes look like 10xxxxxx, so they are counted onto the lead byte: "A" gives 1,
    // "あ" (E3 81 82) gives 3. Starting at 1 guarantees that the caller's loop moves on even over
    // malformed text.
    std::size_t n = 1;
    while (i + n < text.size() && (static_cast<unsigned char>(text[i + n]) & 0xC0) == 0x80) ++n;
    return n;
}

int CharactersPerFrame(TextSpeed speed) {
    constexpr int kFast = 3;
    switch (speed) {
        case TextSpeed::fast:
            return kFast;
        case TextSpeed::instant:
            // No sentence reaches this count, so the whole text appears in one frame.
            return std::numeric_limits<int>::max();
        case TextSpeed::normal:
            break;
    }
    return 1;
}

bool IsGameOver() {
    EventCalls* events = EventCalls::instance();
    return events && events->IsGameOver();
}

bool IsEnding() {
    EventCalls* events = EventCalls::instance();
    return events && events->IsEnding();
}

void TakeAndRun(OrderMethod& callback) {
    // Moved out first: the callback may start a dialogue that holds new ones.
    OrderMethod run = std::move(callback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly; the
    // callers' checks then see that it has been used.
    callback = nullptr;
    run();
}

}  // namespace

void Dialogue::Awake() {
    sentences = {};
    ToggleDialogueUI(false);
}

void Dialogue::InitAllCache() {
    _stackedYes = nullptr;
    _stackedNo = nullptr;
    // A routine still typing would go on adding to the text cleared below.
    StopAllRoutines();
    if (dialogueText) dialogueText->text.clear();
    sentences = {};
    if (yesButtonText) yesButtonText->text.clear();
    if (noButtonText) noButtonText->text.clear();
    if (nextButton) nextButton->SetActive(true);
    if (optionButtons) optionButtons->SetActive(false);
    _hasBranchEvent = false;
    _mainUIHide = false;
    _eventCache.reset();
}

void Dialogue::ToggleDialogueUI(bool flag) {
    for (GameObject* part : {raycastGuard, dialogueBox, nextButton})
        if (part) part->SetActive(flag);
}

void Dialogue::_Open() {
    ToggleDialogueUI(true);
    if (!dialogueBox) return;
    // A close still running belongs to the dialogue being replaced: its end
    // must not hide this one.
    Tweens::Current().Kill(*dialogueBox);
    Tweens::Current().Scale(dialogueBox->transform(), 1.0f, Constants::dialogueDuration);
}

void Dialogue::_Enqueue(const std::vector<std::string>& lines) {
    for (const std::string& line : lines) sentences.push(line);
}

void Dialogue::StartDialogue(const std::vector<std::string>& _sentences, OrderMethod _chainMethod) {
    // Must come first: it wipes the callbacks and the queue that are filled below.
    InitAllCache();
    _Open();
    _stackedYes = std::move(_chainMethod);
    _Enqueue(_sentences);
    DisplayNextSentence();
}

void Dialogue::StartDialogueEvent(const Event& _event, OrderMethod _yesMethod, OrderMethod _noMethod) {
    InitAllCache();
    _Open();
    _stackedYes = std::move(_yesMethod);
    _stackedNo = std::move(_noMethod);
    _hasBranchEvent = _event.hasBranchEvent;
    _mainUIHide = _event.mainUIHideFlag;
    // Needed after this call: it supplies the option captions, the time cost of a yes, and the
    // branch flag that _OnClosed checks.
    _eventCache = _event;
    if (_mainUIHide)
        if (ScreenManager* screen = ScreenManager::instance()) screen->FadeOutMainUI();
    _Enqueue(_event.sentences);
    DisplayNextSentence();
}

void Dialogue::StartGetItemDialogue(ItemName itemName) {
    ItemCatalogueCalls* items = ItemCatalogueCalls::instance();
    std::string name = items ? items->GetItemNameForDisplay(itemName) : std::string();
    StartDialogue({TextOf("dialogue.itemGot", {{"item", name}})});
}

void Dialogue::DisplayNextSentence() {
    if (!sentences.empty()) {
        std::string sentence = std::move(sentences.front());
        sentences.pop();
        // A call in the middle of a sentence cuts it off and goes straight to the next one.
        StopAllRoutines();
        StartRoutine(TypeSentence(std::move(sentence)));
        return;
    }
    if (_hasBranchEvent) {
        _ShowOptions();
        return;
    }
    // Noted before closing: without a dialogueBox, EndDialogue runs and empties the callback at
    // once, and the check below would then wrongly find none. When there is a callback, bringing
    // back the main interface is left to it.
    bool hadYes = static_cast<bool>(_stackedYes);
    EndDialogue();
    if (!hadYes && !IsGameOver())
        if (ScreenManager* screen = ScreenManager::instance()) screen->FadeInMainUI();
}

void Dialogue::_ShowOptions() {
    if (nextButton) nextButton->SetActive(false);
    if (optionButtons) optionButtons->SetActive(true);
    if (yesButtonText) yesButtonText->text = _eventCache ? _eventCache->yesOptionString : std::string();
    if (noButtonText) noButtonText->text = _eventCache ? _eventCache->noOptionString : std::string();
}

// Takes the sentence by value because the routine is suspended between frames; a reference to the
// caller's string would dangle.
Routine Dialogue::TypeSentence(std::string sentence) {
    if (!dialogueText) co_return;
    dialogueText->text.clear();
    for (std::size_t i = 0; i < sentence.size();) {
        // The speed is read again for each character, so a change takes effect mid-sentence. At
        // fast, seven characters appear as 3, 3 and 1 over three frames.
        for (int shown = 0; i < sentence.size() && shown < CharactersPerFrame(textSpeed); ++shown) {
            std::size_t n = CodePointLength(sentence, i);
            dialogueText->text.append(sentence, i, n);
            i += n;
        }
        co_await NextFrame();
    }
}

void Dialogue::EndDialogue() {
    // While the window shrinks away its buttons have nothing left to do: they go at once, so that no tap
    // is offered to them and ignored.
    if (nextButton) nextButton->SetActive(false);
    if (optionButtons) optionButtons->SetActive(false);
    if (!dialogueBox) {
        _OnClosed();
        return;
    }
    Tweens::Current()
        .Scale(dialogueBox->transform(), 0.0f, Constants::dialogueDuration)
        .SetLink(gameObject())
        .OnComplete([this] { _OnClosed(); });
}

// Closes at once, without the shrink and without running either callback. The scale is set to zero
// by hand because a killed tween leaves the box at whatever size it had reached.
void Dialogue::Dismiss() {
    InitAllCache();
    ToggleDialogueUI(false);
    if (!dialogueBox) return;
    Tweens::Current().Kill(*dialogueBox);
    dialogueBox->transform().localScale = Vec3::Zero();
}

void Dialogue::_OnClosed() {
    ToggleDialogueUI(false);
    // After a no, the yes callback is still held when the window finishes closing; this check
    // keeps it from running.
    bool noOptions = !_eventCache || !_eventCache->hasBranchEvent;
    if (_stackedYes && noOptions) TakeAndRun(_stackedYes);
}

void Dialogue::TapYesButton() {
    if (!_stackedYes) return;
    int cost = _eventCache ? _eventCache->timeCost : 0;
    Log::Info(std::to_string(cost));
    if (TimeController* clock = TimeController::instance()) clock->AddEventCost(cost);
    // Asked after the cost is added, so a game over it brings on holds the callback back, unless
    // an ending is under way.
    if (IsEnding() || !IsGameOver()) TakeAndRun(_stackedYes);
}

void Dialogue::TapNoButton() {
    // Closing starts before the callback runs: if that opens a new dialogue, _Open kills this
    // shrink. In the reverse order the new window would be the one closed.
    EndDialogue();
    if (_stackedNo) {
        TakeAndRun(_stackedNo);
        return;
    }
    if (_mainUIHide)
        if (ScreenManager* screen = ScreenManager::instance()) screen->FadeInMainUI();
}

}  // namespace yuki
