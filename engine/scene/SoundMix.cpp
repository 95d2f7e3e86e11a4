/*
 * Holds new levels to 0..1, stores them, then calls the listener, which can already read them
 * through Current().
 */
#include "engine/scene/SoundMix.h"

#include <algorithm>
#include <utility>

namespace yuki {
namespace {

std::function<void()>& Listener() {
    static std::function<void()> listener;
    return listener;
}

// NaN fails the comparison, so it becomes 0 as negatives do.
float Held(float level) { return level > 0.0f ? std::min(level, 1.0f) : 0.0f; }

}  // namespace

void SoundMix::Set(Levels levels) {
    levels.effects = Held(levels.effects);
    levels.loops = Held(levels.loops);
    _levels = levels;
    if (Listener()) Listener()();
}

void SoundMix::OnChange(std::function<void()> listener) { Listener() = std::move(listener); }

}  // namespace yuki
