/*
 * Steps a hill button through the pictures of Quiz5 and draws the current one; _currentNum is both
 * the picture to show and the value CheckAnswer compares.
 */
#include "game/quiz/Quiz5Button.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/quiz/Quiz5.h"

namespace yuki {

void Quiz5Button::Awake() {
    _button = gameObject().GetComponent<Button>();
    if (_button) _button->AddListener([this] { TapButton(); });
}

void Quiz5Button::OnEnable() {
    // Only the first showing sets the picture; later ones keep what the taps chose.
    if (_shown) return;
    _shown = true;
    _Show();
}

void Quiz5Button::TapButton() {
    const Quiz5* quiz = Quiz5::instance();
    if (!quiz) return;
    // The count is read at each tap: with 3 pictures, 2 goes back to 0; with none, the number
    // becomes 0 and _Show draws nothing.
    _currentNum = _currentNum + 1 > quiz->GetHillTypeOfNum() - 1 ? 0 : _currentNum + 1;
    _Show();
}

void Quiz5Button::_Show() const {
    const Quiz5* quiz = Quiz5::instance();
    const QuizPicture* picture = quiz ? quiz->GetImage(_currentNum) : nullptr;
    if (picture && _buttonImage) ShowQuizPicture(*_buttonImage, _buttonMark, *picture);
}

void Quiz5Button::OnCloned(const CloneMap& map) {
    _buttonImage = map.Remap(_buttonImage);
    _buttonMark = map.Remap(_buttonMark);
    _button = map.Remap(_button);
}

}  // namespace yuki
