#pragma once

#include "engine/synth/Wave.h"

namespace yuki::synth {

// Each game clip's own recipe. One-shots are mono; the ending jingle, the helicopter and the two loops are
// stereo.

// Interface and reward cues.
Wave ButtonClip();
Wave GetClip();
Wave InspirationClip();
Wave CallClip();

// Things the player does in the field.
Wave WalkClip1();
Wave WalkClip2();
Wave DigClip();
Wave FiredClip();
Wave FishingClip();
Wave FishClip();
Wave FirewoodClip();

// Endings.
Wave HelicopterClip();
Wave SplitClip();
Wave EndingJingleClip();
Wave EndSoundClip();

// Loops.
Wave FieldWindLoop();
Wave TitleMusicLoop();

}  // namespace yuki::synth
