#pragma once

#include <vector>

#include "engine/core/InputEvent.h"
#include "engine/core/Math.h"

namespace yuki {

// The fingers and the pointer as the zoomed item view reads them each frame:
// which are down, where (window pixels), and whether each went down, moved or
// came up in this frame. The host hands it every pointer event after the
// frame's clock has advanced; the frame number tells this frame's news from
// older state, so nothing has to be cleared between frames.
class ZoomTouchInput {
  public:
    enum class Phase { Began, Moved, Stationary, Ended };
    struct Touch {
        int id = 0;
        Vec2 position;
        Phase phase = Phase::Stationary;
    };

    static void Handle(const InputEvent& event);
    static void Reset() { _records.clear(); }

    // The touches down in this frame or lifted in it, in the order they went down.
    static std::vector<Touch> Touches();
    // The primary pointer is the first touch still down or lifted in this frame.
    static bool HasPointer();
    static Touch Pointer();

  private:
    struct Record {
        int id = 0;
        Vec2 position;
        long began = 0;
        long moved = -1;
        long ended = -1;
    };

    static Touch _View(const Record& record);
    static bool _Current(const Record& record);
    static Record* _Find(int id);

    static inline std::vector<Record> _records;
};

}  // namespace yuki
