/*
 * Shows one inventory item, answers taps on it and tells ItemBox what is selected. Storing and
 * removing an item both go through _UpdateImage, which redraws from the record it is given. A tap
 * compares slotNum with that of the slot ItemBox has selected, so the first tap on a full slot
 * selects it and the next one opens the zoomed view and the description.
 */
#include "game/inventory/Slot.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/inventory/ItemBox.h"
#include "game/inventory/ZoomPanel.h"
#include "game/ui/Dialogue.h"
#include "game/ui/ItemSprites.h"
#include "game/world/SoundManager.h"

namespace yuki {

namespace {
void PlaySound(OneShotAudioName name) {
    if (auto* sound = SoundManager::instance()) sound->PlayOnShotAudio(name);
}
}  // namespace

void Slot::Awake() {
    HideBackGroundPanel();
    // Each copy of the template answers its own button.
    if (auto* button = gameObject().GetComponent<Button>()) button->AddListener([this] { TapSlot(); });
}

// item is not remapped: it points at a catalogue record, which the template and its copies share.
void Slot::OnCloned(const CloneMap& map) {
    image = map.Remap(image);
    backGroundPanel = map.Remap(backGroundPanel);
    label = map.Remap(label);
    backing = map.Remap(backing);
}

void Slot::TapSlot() {
    PlaySound(OneShotAudioName::button);
    ItemBox* box = ItemBox::instance();
    if (!box) return;
    Slot* selected = box->GetCurrentSelectedSlot();
    if (selected && selected->GetSlotNum() == slotNum && item) {
        if (auto* zoom = ZoomPanel::instance()) zoom->ShowZoomedObject(item->zoomedObject);
        if (auto* dialogue = Dialogue::instance()) dialogue->StartDialogue(item->itemDescription, nullptr);
    }
    box->InitBackGroundPanel();
    // IsSelectable is more than a test, as it also shows the frame. An empty slot hands the box
    // null instead of itself; a full slot tapped twice stays selected.
    box->SetCurrentSelectedSlot(IsSelectable() ? this : nullptr);
}

void Slot::SetItemToSlot(const Item* record) {
    item = record;
    PlaySound(OneShotAudioName::get);
    _UpdateImage(record);
}

void Slot::RemoveItemFromSlot() {
    item = nullptr;
    _UpdateImage(nullptr);
    HideBackGroundPanel();
}

bool Slot::IsSelectable() {
    if (!item) return false;
    if (backGroundPanel) backGroundPanel->SetActive(true);
    return true;
}

void Slot::HideBackGroundPanel() {
    if (backGroundPanel) backGroundPanel->SetActive(false);
}

void Slot::_UpdateImage(const Item* record) {
    if (backing) backing->SetActive(record != nullptr);
    if (!image) return;
    if (record) {
        image->color = Color::White();
        image->sprite = ItemSprites::Find(record->sprite);
    } else {
        image->sprite.reset();
        image->color = Color::Clear();
    }
    // Depends on the sprite assigned above, so it has to come last. Without an image the early
    // return leaves the label as it was.
    if (label) label->text = record && !image->sprite ? record->itemNameForDisplay : std::string{};
}

}  // namespace yuki
