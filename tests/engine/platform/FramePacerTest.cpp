#include <gtest/gtest.h>

#include "engine/platform/FramePacer.h"

namespace yuki {
namespace {

// A frame that ends `at` this moment, and the wait the pacer asks for after it.
struct FrameEnd {
    double at;
    double wait;
};

TEST(FramePacer, WaitsOutEachFrameSoThatTheAverageRateHolds) {
    FramePacer pacer(10);  // 0.1 s a frame
    // Each frame starts when the wait after the one before has passed.
    const FrameEnd frames[] = {
        {5.00, 0.10},  // the first frame sets the pace from its own end
        {5.13, 0.07},  // a frame that took 0.03 s waits the rest of its 0.1 s
        {5.32, 0.10},  // one that ends past its deadline (5.30) starts the pace afresh rather than race
        {5.45, 0.07},  // the new pace: deadlines at 5.52, 5.62, ...
        {5.60, 0.02},
    };
    for (const FrameEnd& frame : frames) EXPECT_NEAR(pacer.WaitAfter(frame.at), frame.wait, 1e-9) << frame.at;
}

TEST(FramePacer, NoRateMeansNoWait) {
    for (double rate : {0.0, -30.0}) {
        FramePacer pacer(rate);
        EXPECT_EQ(pacer.WaitAfter(1.0), 0.0);
        EXPECT_EQ(pacer.WaitAfter(1.0), 0.0) << "the same moment again still waits nothing";
    }
}

}  // namespace
}  // namespace yuki
