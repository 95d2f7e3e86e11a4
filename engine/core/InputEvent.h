#pragma once

#include "engine/core/Key.h"
#include "engine/core/Math.h"

namespace yuki {

// One thing that happened between two frames, as a back end saw it.
// Pointer positions are window pixels with the origin at the top left.
struct InputEvent {
    enum class Type { PointerDown, PointerMove, PointerUp, Key, Resize, Quit, Focus };
    Type type = Type::PointerMove;
    int pointerId = 0;  // 0 is the mouse; touch fingers count from 1
    Vec2 position;
    yuki::Key key = yuki::Key::None;  // Key events
    int width = 0, height = 0;        // Resize
    bool focused = true;              // Focus: the window is shown and in front (false: minimised or behind)

    static InputEvent Pointer(Type type, Vec2 position, int pointerId) {
        InputEvent e;
        e.type = type;
        e.pointerId = pointerId;
        e.position = position;
        return e;
    }
};

}  // namespace yuki
