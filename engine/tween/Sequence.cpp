/*
 * Builds a timeline as a list of steps, each a nested tween or a callback with its start time, and
 * plays it by local time. The adding calls pass through open(), which turns them away once the
 * sequence is counted, nested or begun, and they stretch the duration to cover what was added.
 * begin() then sorts the steps, and render() walks them, giving each tween that is due its own
 * local time.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace yuki {

Sequence::Sequence() : Tween(0.0) {}

Sequence& Sequence::Append(Tween& tween) {
    place(duration(), tween);
    return *this;
}

Sequence& Sequence::Join(Tween& tween) {
    // After a 1 s and a 2 s tween are appended, a joined one starts at 1 s, with the second. After
    // an interval it starts with the interval.
    place(_lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(double seconds, Tween& tween) {
    place(std::max(seconds, 0.0), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
    if (!open("an interval")) return *this;
    _lastStart = duration();
    extend(duration() + std::max(seconds, 0.0));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    return InsertCallback(duration(), std::move(callback));
}

Sequence& Sequence::InsertCallback(double seconds, Callback callback) {
    if (!open("a callback")) return *this;
    _lastStart = std::max(seconds, 0.0);
    _steps.push_back({_lastStart, nullptr, std::move(callback)});
    extend(_lastStart);
    return *this;
}

Sequence& Sequence::SetLink(const GameObject& owner) {
    Tween::SetLink(owner);
    return *this;
}

Sequence& Sequence::OnUpdate(Callback callback) {
    Tween::OnUpdate(std::move(callback));
    return *this;
}

Sequence& Sequence::OnComplete(Callback callback) {
    Tween::OnComplete(std::move(callback));
    return *this;
}

bool Sequence::open(const char* what) const {
    if (!_counted && !_nested && !_hasBegun) return true;
    Log::Error(std::string("sequence already playing: ") + what + " was not added");
    return false;
}

void Sequence::place(double start, Tween& tween) {
    if (!open("a tween")) return;
    std::shared_ptr<Tween> owned = tween.weak_from_this().lock();
    if (!owned || &tween == this || tween._counted || tween._nested || tween._hasBegun) {
        Log::Error("tween not added to the sequence: it is already playing or not made by the tween service");
        return;
    }
    // From now on the sequence drives it; the service lets go of it.
    tween._nested = true;
    _lastStart = start;
    _steps.push_back({start, std::move(owned), nullptr});
    // The tween's delay counts too: start 1, delay 0.5 and duration 2 need an end of at least 3.5.
    extend(start + tween.delay() + tween.duration());
}

void Sequence::extend(double end) { setDuration(std::max(duration(), end)); }

void Sequence::begin() {
    // render() stops at the first step not yet due, so it needs this order; stable sorting keeps
    // steps with equal starts in the order they were added.
    std::stable_sort(_steps.begin(), _steps.end(),
                     [](const Step& a, const Step& b) { return a.start < b.start; });
}

void Sequence::render(double local) {
    // By index: a callback may start other tweens but never adds steps here.
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        Step& step = _steps[i];
        if (local + Time::kEpsilon < step.start) break;
        // Checked before each step, since an earlier one may have ended the sequence.
        if (!alive()) return;
        if (step.tween) {
            step.tween->goTo(local - step.start);
        } else if (!step.fired) {
            // Set before the call, so a render from inside the callback cannot run it twice.
            step.fired = true;
            if (step.callback) step.callback();
        }
    }
}

}  // namespace yuki
