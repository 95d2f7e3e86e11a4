#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace yuki {

class Button;
class Image;
class Quiz2;
class Text;

// One cell of the river-crossing grid. It shows its text and hands taps to
// the puzzle, which decides its colour and whether it takes taps.
class Quiz2Button : public ComponentOf<Quiz2Button> {
  public:
    Text* text = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;
    // A small line over the value naming the start and the goal; optional.
    Text* caption = nullptr;

    void SetPosition(int x, int y);
    void SetValue(const std::string& value);
    void SetCaption(const std::string& line);
    // Yellow for true, white for false.
    void ChangeButtonColor(bool flag);
    void ChangeButtonColor(Color color);
    // Whether the cell takes taps.
    void ChangeButtonActive(bool flag);
    void TapButton();

    void SetQuiz(Quiz2* quiz) { _quiz = quiz; }
    const std::string& cellValue() const { return _cellValue; }

    void OnCloned(const CloneMap& map) override;

  protected:
    void Awake() override;

  private:
    void _LookUp();

    Quiz2* _quiz = nullptr;
    int _xPos = 0;
    int _yPos = 0;
    std::string _cellValue;
    bool _listening = false;
};

}  // namespace yuki
