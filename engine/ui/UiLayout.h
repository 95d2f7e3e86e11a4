#pragma once

namespace yuki {

class Canvas;

// Runs the layout groups and scroll clamping of one canvas, parents before
// children. A group fitted to its children can change size after its parent
// placed it, so passes repeat until nothing moves (a few at most).
class UiLayout {
  public:
    static constexpr int kMaxPasses = 4;
    static void Apply(const Canvas& canvas);
};

}  // namespace yuki
