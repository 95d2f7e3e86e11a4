#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace yuki {

class Button;
class Image;
class Quiz1;
class Text;

// One cell of the climbing grid: a tap selects it (yellow) and adds its
// number to the total, a second tap takes it back (white).
class Quiz1Button : public ComponentOf<Quiz1Button> {
  public:
    static constexpr const char* start = "●";
    static constexpr const char* goal = "★";

    Text* text = nullptr;
    Image* image = nullptr;
    Button* button = nullptr;

    void SetPosition(int x, int y);
    void SetNum(std::int32_t num);
    void SetAsStart();
    void SetAsGoal();
    void TapButton();

    // The puzzle whose total this cell changes.
    void SetQuiz(Quiz1* quiz) { _quiz = quiz; }
    int xPos() const { return _xPos; }
    int yPos() const { return _yPos; }
    std::int32_t cellNum() const { return _cellNum; }
    bool isSelected() const { return _isSelected; }

    void OnCloned(const CloneMap& map) override;

  protected:
    void Awake() override;

  private:
    // Finds label, image and button; a board may be filled before it was ever shown.
    void _LookUp();
    void _SetAsEnd(const char* mark);

    Quiz1* _quiz = nullptr;
    int _xPos = 0;
    int _yPos = 0;
    std::int32_t _cellNum = 0;
    bool _isSelected = false;
    bool _listening = false;
};

}  // namespace yuki
