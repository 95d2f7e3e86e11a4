/*
 * Turns pointer events into per-frame touch states by stamping records with frame numbers. Handle
 * writes the began, moved and ended stamps; the readers filter records with _Current and derive
 * the phase in _View. A finger lifted in frame 12 is still reported in frame 12, is skipped from
 * frame 13 on, and its record is erased by the first event handled after that.
 */
#include "game/inventory/ZoomTouchInput.h"

#include <algorithm>

#include "engine/core/Time.h"

namespace yuki {

void ZoomTouchInput::Handle(const InputEvent& event) {
    long now = Time::frameCount();
    // Pruning comes before _Find because erasing shifts the vector and could leave a found pointer
    // on another record.
    std::erase_if(_records, [now](const Record& r) { return r.ended >= 0 && r.ended < now; });
    Record* record = _Find(event.pointerId);
    switch (event.type) {
        case InputEvent::Type::PointerDown:
            // A press whose release we never saw is replaced by the new one.
            if (record) std::erase_if(_records, [&](const Record& r) { return r.id == event.pointerId; });
            _records.push_back({event.pointerId, event.position, now, -1, -1});
            break;
        case InputEvent::Type::PointerMove:
            // Moves with no press behind them, or after the release, are dropped.
            if (!record || record->ended >= 0) return;
            record->position = event.position;
            record->moved = now;
            break;
        case InputEvent::Type::PointerUp:
            if (!record || record->ended >= 0) return;
            record->position = event.position;
            record->ended = now;
            break;
        case InputEvent::Type::Key:
        case InputEvent::Type::Resize:
        case InputEvent::Type::Focus:
            // Fingers down when the window went away are let go of.
            if (!event.focused) _records.clear();
            break;
        case InputEvent::Type::Quit:
            break;
    }
}

std::vector<ZoomTouchInput::Touch> ZoomTouchInput::Touches() {
    std::vector<Touch> touches;
    for (const Record& r : _records)
        if (_Current(r)) touches.push_back(_View(r));
    return touches;
}

bool ZoomTouchInput::HasPointer() {
    return std::any_of(_records.begin(), _records.end(), [](const Record& r) { return _Current(r); });
}

ZoomTouchInput::Touch ZoomTouchInput::Pointer() {
    for (const Record& r : _records)
        if (_Current(r)) return _View(r);
    return {};
}

// Ended outranks Began, and Began outranks Moved: a finger pressed and lifted within frame 10
// reads as Ended, and its Began is not reported.
ZoomTouchInput::Touch ZoomTouchInput::_View(const Record& r) {
    long now = Time::frameCount();
    Phase phase = Phase::Stationary;
    if (r.ended == now)
        phase = Phase::Ended;
    else if (r.began == now)
        phase = Phase::Began;
    else if (r.moved == now)
        phase = Phase::Moved;
    return {r.id, r.position, phase};
}

bool ZoomTouchInput::_Current(const Record& r) { return r.ended < 0 || r.ended == Time::frameCount(); }

// The returned pointer holds only until _records next grows or shrinks.
ZoomTouchInput::Record* ZoomTouchInput::_Find(int id) {
    auto it = std::find_if(_records.begin(), _records.end(), [id](const Record& r) { return r.id == id; });
    return it == _records.end() ? nullptr : &*it;
}

}  // namespace yuki
