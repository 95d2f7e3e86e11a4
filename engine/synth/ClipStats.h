#pragma once

#include "engine/synth/Wave.h"

namespace yuki::synth {

// What can be said of a clip without listening to it.
struct ClipStats {
    double seconds = 0.0;
    float peak = 0.0f;  // largest absolute sample, full scale 1
    float rms = 0.0f;   // over all samples of all channels
    // The jump from the last frame to the first, as a loop plays it, and the largest jump between neighbours
    // inside the clip: a seamless loop's seam is no bigger than what the clip does anyway.
    float seamStep = 0.0f;
    float largestStep = 0.0f;
};

ClipStats Measure(const Wave& wave);

// Level in decibels relative to full scale; very quiet levels are floored at -120.
double Dbfs(float level);

}  // namespace yuki::synth
