/*
 * Fills one gallery row and switches it between its reached and unreached look. SetEndingData must
 * come before ChangeEndingState: it writes the real title into the label, and ChangeEndingState
 * then keeps that title or hides it. PaintMoment colours the thumbnail, until Update finds a
 * finished picture to replace the painting.
 */
#include "game/endings/EndingContainer.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/endings/EndingMoment.h"
#include "game/endings/EndingPictures.h"
#include "game/endings/EndingScrollView.h"
#include "game/ui/SimpleDialogue.h"

namespace yuki {

namespace {
constexpr const char* kHiddenTitle = "???";
}  // namespace

void EndingContainer::Awake() {
    // Each copy of the template answers its own button.
    if (_button) _button->AddListener([this] { PushButton(); });
}

// Each pointer to a part of the row has to be remapped here; one left out would still point at the
// part of the row it was copied from.
void EndingContainer::OnCloned(const CloneMap& map) {
    _endingStateImage = map.Remap(_endingStateImage);
    _titleText = map.Remap(_titleText);
    _endingNoText = map.Remap(_endingNoText);
    _button = map.Remap(_button);
    _thumbnail = map.Remap(_thumbnail);
    _sky = map.Remap(_sky);
    _horizon = map.Remap(_horizon);
    _ground = map.Remap(_ground);
    _sun = map.Remap(_sun);
    _snow = map.Remap(_snow);
}

void EndingContainer::Update() {
    // Rows not yet reached have their thumbnail switched off, so they skip the lookup. A reached
    // row asks again on each update until a picture is there, then _pictured ends the search.
    if (_pictured || !_thumbnail || !_sky || !_thumbnail->activeSelf()) return;
    std::optional<Sprite> picture = EndingPictures::Find(_endingNo);
    if (!picture) return;
    _sky->sprite = picture;
    // White replaces the sky colour from PaintMoment, which would tint the picture. The painted
    // parts are hidden because they would cover it.
    _sky->color = Color::White();
    for (Image* painted : {_horizon, _ground, _sun})
        if (painted) painted->gameObject().SetActive(false);
    if (_snow) _snow->SetActive(false);
    _pictured = true;
}

// Meant to run before the picture is in: later it would tint the picture and could bring back the
// sun or snow, and Update no longer hides them.
void EndingContainer::PaintMoment(const EndingMoment& moment) {
    if (_sky) _sky->color = moment.sky;
    if (_horizon) _horizon->color = moment.horizon;
    if (_ground) _ground->color = moment.ground;
    if (_sun) _sun->gameObject().SetActive(moment.sun);
    if (_snow) _snow->SetActive(moment.storm);
}

void EndingContainer::SetEndingData(std::string title, std::int32_t endingNo, std::string contents,
                                    std::string numberLabel) {
    _title = std::move(title);
    if (_titleText) _titleText->text = _title;
    _endingNo = endingNo;
    if (_endingNoText) _endingNoText->text = std::move(numberLabel);
    _contents = std::move(contents);
}

void EndingContainer::ChangeEndingState(bool _endingFlagState) {
    // Mark 1 is for a reached ending, mark 0 for the others; without a gallery the row keeps the
    // mark it has.
    if (auto* view = EndingScrollView::instance(); view && _endingStateImage) {
        const EndingStateMark& mark = view->GetEndingStateImage(_endingFlagState ? 1 : 0);
        _endingStateImage->sprite = mark.sprite;
        _endingStateImage->color = mark.color;
    }
    if (_button) _button->interactable = _endingFlagState;
    if (_titleText) _titleText->text = _endingFlagState ? _title : kHiddenTitle;
    if (_thumbnail) _thumbnail->SetActive(_endingFlagState);
}

void EndingContainer::PushButton() {
    // Only a reached row can be tapped, so its title text is the ending's name.
    if (auto* dialogue = SimpleDialogue::instance(); dialogue && _titleText)
        dialogue->ShowSimpleDialogue(_titleText->text, _contents);
}

}  // namespace yuki
