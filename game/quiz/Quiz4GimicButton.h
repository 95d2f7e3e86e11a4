#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/physics/TapHandler.h"

namespace yuki {

class Text;

// One cell of the clue board: it shows its digit, and a tap paints it "■"
// or shows the digit again. Painting only helps the eye; nothing reads it.
// A tap reaches it through a UI button on its object or, on a board placed
// in the world, through its own collider.
class Quiz4GimicButton : public ComponentOf<Quiz4GimicButton>, public TapHandler {
  public:
    static constexpr const char* fillingSymbol = "■";

    // The cell's text; the text on the cell's own object unless authored.
    Text* tmPro = nullptr;

    void SetValue(std::int32_t value);
    void TapText();
    void OnTap() override { TapText(); }

    std::int32_t myNum() const { return _myNum; }
    bool filling() const { return _filling; }

    void OnCloned(const CloneMap& map) override;

  protected:
    void Awake() override;

  private:
    void _LookUp();

    std::int32_t _myNum = 0;
    bool _filling = false;
};

}  // namespace yuki
