#pragma once

#include <string>

#include "app/GameSession.h"

namespace yuki {

// How the windowed game runs. With a screenshot file it renders until `screenshotAfter` seconds of game
// time, writes the PNG of the first frame at or after that moment and quits; with bench seconds it
// measures frames and quits. Either way the window is hidden, so both work under SDL's offscreen driver.
struct WindowRun {
    int width = 540;  // window pixels, portrait
    int height = 960;
    std::string screenshotFile;
    double screenshotAfter = 0;
    double benchSeconds = 0;
    // Whether any frame may be read back (the control protocol's screenshot). Otherwise frames go straight
    // to the window, but for the one a screenshot file asks for.
    bool readsFrames = false;
    // The pace the window keeps, frames a second; 0: as fast as frames go.
    double frameRate = 30;
    // Game seconds a frame advances, whatever it took; 0: the real time it took.
    double fixedStepSeconds = 0;
    // What the window plays: the game (TheGame), or a scene of a tool's or a test's own.
    SessionPlay play;
};

// The SDL window, the 30 Hz frame loop, taps, the renderer and the sound, until the window closes or
// the game quits. 0 on success; 1 when the window, the renderer or the screenshot failed.
//
// The bench alternates frames of the scene (the snow effect at its top rate of 6000 a second and
// post-processing on) with bare frames (clear, the post pass, swap) and floor frames (a clear and one
// full-screen pass that samples a picture, swap), for benchSeconds of wall time in all, and prints the mean
// and 95th percentile of each in ms, "scene/floor R" and last "ratio R", the scene's mean over the bare mean.
int RunWindowed(const WindowRun& run);

}  // namespace yuki
