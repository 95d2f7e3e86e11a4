#pragma once

#include "app/CommandLine.h"

namespace yuki {

class SaveStore;
struct GameContent;

// The game in its window: the title scene first, then the game scene, with
// sound; or, with --screenshot or --bench, a hidden window that renders and quits.
int RunGameInWindow(const Options& options, SaveStore& store, const GameContent& content);

}  // namespace yuki
