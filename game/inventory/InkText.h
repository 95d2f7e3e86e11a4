#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/MeshData.h"

namespace yuki {

// Letters written on a thing in the world rather than on the canvas: the digits, "=", "?" and "■" of a
// handwritten memo, as flat blocks of ink in a 5 x 7 dot font. A line is centred on its object's origin,
// `height` metres tall; one written on the back faces +Z and reads the right way round once the thing is
// turned over about its upright axis. Other characters leave a gap.
MeshData InkLine(std::string_view text, float height, Color color, bool onBack);
// True for the characters the dot font draws.
bool InkDraws(std::string_view character);

// Draws its object's Text with InkLine on its MeshRenderer, again whenever the text changes, so that a
// board written through Text (the memo's cells and lines) shows on the 3D object.
class InkText : public ComponentOf<InkText> {
  public:
    float height = 0.03f;
    Color color{0.12f, 0.12f, 0.18f, 1};
    bool onBack = false;

    // The text the ink shows now.
    const std::string& drawn() const { return _drawn; }

  protected:
    void OnEnable() override { _Redraw(); }
    void Update() override { _Redraw(); }

  private:
    void _Redraw();

    std::string _drawn;
    bool _made = false;
};

}  // namespace yuki
