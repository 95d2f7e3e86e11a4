#pragma once

#include "app/CommandLine.h"

namespace yuki {

class SaveStore;
struct GameContent;

// The game in its window: the title scene first, then the game scene, with sound; with --script or
// --control driven by the control commands while it draws; or, with --screenshot or --bench, a
// hidden window that renders and quits. The bench plays the game scene over a fresh save of its
// own, so the player's save is left as it was.
int RunGameInWindow(const Options& options, SaveStore& store, const GameContent& content);

}  // namespace yuki
