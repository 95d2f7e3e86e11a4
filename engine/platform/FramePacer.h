#pragma once

namespace yuki {

// Keeps a desktop host's frames to a steady rate by sleeping between them. The frame loop itself never
// waits, so a browser can run one frame from each of its animation frames instead.
class FramePacer {
  public:
    // At most `framesPerSecond`; zero or less: no waiting at all.
    explicit FramePacer(double framesPerSecond);

    // Seconds to sleep after a frame that ended at `now` (seconds of a steady clock) so that the frames
    // keep the rate, and moves on to the next frame's deadline. A frame that ends past its deadline (a
    // stall, a dragged window) starts the pace afresh from its end instead of racing to catch up.
    double WaitAfter(double now);
    // Sleeps what WaitAfter answers for the present moment.
    void Wait();

  private:
    double period_ = 0;
    double nextFrameAt_ = 0;
    bool started_ = false;
};

}  // namespace yuki
