/*
 * Keeps one checklist row's state and look. SetItemToSlot sets HasItem and recolours the row, and
 * TapSlot reads that flag to choose which description to tell.
 */
#include "game/inventory/RequiredItemSlot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/Constants.h"
#include "game/foundation/Texts.h"
#include "game/ui/Dialogue.h"
#include "game/world/SoundManager.h"

namespace yuki {

void RequiredItemSlot::Awake() {
    _FindText();
    if (auto* button = gameObject().GetComponent<Button>()) button->AddListener([this] { TapSlot(); });
}

// Points a copied row at its own text, so ticking the copy does not write on the row it was made
// from.
void RequiredItemSlot::OnCloned(const CloneMap& map) { _text = map.Remap(_text); }

void RequiredItemSlot::_FindText() {
    // Searches only while no text is known, so repeated calls keep the one already found.
    if (!_text) _text = gameObject().GetComponentInChildren<Text>(true);
}

void RequiredItemSlot::SetItemToSlot() {
    if (auto* sound = SoundManager::instance()) sound->PlayOnShotAudio(OneShotAudioName::get);
    // Set without regard to the picture or text, so a row lacking either still counts as ticked.
    HasItem = true;
    if (auto* image = gameObject().GetComponent<Image>()) image->color = Constants::hasFrameColor;
    // A row ticked before it was ever shown has not looked for its text yet.
    _FindText();
    if (_text) {
        _text->text = TextOf("checklist.done");
        _text->color = Constants::hasFrameColor;
    }
}

void RequiredItemSlot::TapSlot() {
    if (auto* sound = SoundManager::instance()) sound->PlayOnShotAudio(OneShotAudioName::button);
    if (auto* dialogue = Dialogue::instance())
        dialogue->StartDialogue(HasItem ? itemDescriptinUnHide : itemDescriptinHide, nullptr);
}

}  // namespace yuki
