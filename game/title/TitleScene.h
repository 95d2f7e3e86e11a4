#pragma once

#include "engine/core/World.h"
#include "engine/save/SaveStore.h"
#include "game/title/ApplicationManager.h"
#include "game/title/Credits.h"

namespace yuki {

// Builds the title screen into the current world: the mountain in 3D behind the title, the main
// menu, the credits, the fader, the title music and the controller over `store`.
ApplicationManager& BuildTitleScene(SaveStore& store, const Credits& credits);

// Registers "TitleScene" with `world`; each load builds it anew over the same store, which must
// outlive the world.
void RegisterTitleScene(World& world, SaveStore& store);

}  // namespace yuki
