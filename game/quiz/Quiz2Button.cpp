/*
 * Shows one cell's value, caption, colour and active state, and passes taps to the puzzle with the
 * cell's position. The setters that touch the UI look up their parts first, so they work whether
 * or not Awake has run.
 */
#include "game/quiz/Quiz2Button.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/quiz/Quiz2.h"
#include "game/quiz/QuizColors.h"

namespace yuki {

void Quiz2Button::Awake() { _LookUp(); }

void Quiz2Button::_LookUp() {
    if (!text) text = gameObject().GetComponentInChildren<Text>(true);
    if (!caption)
        if (Transform* line = transform().Find("Caption")) caption = line->gameObject().GetComponent<Text>();
    if (!image) image = gameObject().GetComponent<Image>();
    if (!button) button = gameObject().GetComponent<Button>();
    // The flag keeps repeated lookups from adding a second listener, which would turn one tap into
    // two.
    if (button && !_listening) {
        button->AddListener([this] { TapButton(); });
        _listening = true;
    }
}

void Quiz2Button::SetPosition(int x, int y) {
    _xPos = x;
    _yPos = y;
}

void Quiz2Button::SetValue(const std::string& value) {
    _LookUp();
    if (text) text->text = value;
    _cellValue = value;
}

void Quiz2Button::SetCaption(const std::string& line) {
    _LookUp();
    if (caption) caption->text = line;
}

void Quiz2Button::ChangeButtonColor(bool flag) { ChangeButtonColor(flag ? quizYellow : Color::White()); }

void Quiz2Button::ChangeButtonColor(Color color) {
    _LookUp();
    if (image) image->color = color;
}

void Quiz2Button::ChangeButtonActive(bool flag) {
    _LookUp();
    if (button) button->interactable = flag;
}

void Quiz2Button::TapButton() {
    if (_quiz) _quiz->TapCell({_xPos, _yPos});
}

void Quiz2Button::OnCloned(const CloneMap& map) {
    _quiz = map.Remap(_quiz);
    text = map.Remap(text);
    image = map.Remap(image);
    button = map.Remap(button);
    caption = map.Remap(caption);
    // The listener captures `this`, so the clone needs one of its own; with the copied flag left
    // true, _LookUp would not add it.
    _listening = false;
}

}  // namespace yuki
