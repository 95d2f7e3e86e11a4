/*
 * Turns taps on one cell into changes of the puzzle's total and shows the state by colour. The
 * setters look up the label, image and button themselves, so they work before Awake has run.
 */
#include "game/quiz/Quiz1Button.h"

#include "engine/core/CloneMap.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/quiz/Quiz1.h"
#include "game/quiz/QuizColors.h"

namespace yuki {

void Quiz1Button::Awake() { _LookUp(); }

void Quiz1Button::_LookUp() {
    if (!text) text = gameObject().GetComponentInChildren<Text>(true);
    if (!image) image = gameObject().GetComponent<Image>();
    if (!button) button = gameObject().GetComponent<Button>();
    // The lookup runs many times but must add one listener only; with two, a single tap would
    // select the cell and deselect it again.
    if (button && !_listening) {
        button->AddListener([this] { TapButton(); });
        _listening = true;
    }
}

void Quiz1Button::SetPosition(int x, int y) {
    _xPos = x;
    _yPos = y;
}

void Quiz1Button::SetNum(std::int32_t num) {
    _LookUp();
    if (text) text->text = std::to_string(num);
    _cellNum = num;
}

void Quiz1Button::SetAsStart() { _SetAsEnd(start); }

void Quiz1Button::SetAsGoal() { _SetAsEnd(goal); }

void Quiz1Button::_SetAsEnd(const char* mark) {
    _LookUp();
    if (text) text->text = mark;
    _cellNum = 0;
    if (image) image->color = quizYellow;
    // An end cell is yellow without being selected, so its button is switched off to keep taps
    // from toggling it.
    if (button) button->interactable = false;
}

void Quiz1Button::TapButton() {
    _isSelected = !_isSelected;
    if (image) image->color = _isSelected ? quizYellow : Color::White();
    // Deselecting subtracts the current number, so the number must not change while the cell is
    // selected.
    if (_quiz) _quiz->ChangeCost(_isSelected ? _cellNum : -_cellNum);
}

void Quiz1Button::OnCloned(const CloneMap& map) {
    _quiz = map.Remap(_quiz);
    text = map.Remap(text);
    image = map.Remap(image);
    button = map.Remap(button);
    // The copy listens to its own button once it is created.
    _listening = false;
}

}  // namespace yuki
