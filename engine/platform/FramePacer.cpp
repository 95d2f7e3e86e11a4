#include "engine/platform/FramePacer.h"

#include <chrono>
#include <thread>

namespace yuki {

FramePacer::FramePacer(double framesPerSecond) : period_(framesPerSecond > 0 ? 1.0 / framesPerSecond : 0) {}

double FramePacer::WaitAfter(double now) {
    if (period_ <= 0) return 0;
    // Deadlines follow one another so the rate holds; a frame past its deadline starts afresh.
    bool behind = started_ && now > nextFrameAt_ + period_;
    nextFrameAt_ = !started_ || behind ? now + period_ : nextFrameAt_ + period_;
    started_ = true;
    double wait = nextFrameAt_ - now;
    return wait > 0 ? wait : 0;
}

void FramePacer::Wait() {
    if (period_ <= 0) return;
    using Clock = std::chrono::steady_clock;
    double now = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
    double wait = WaitAfter(now);
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}

}  // namespace yuki
