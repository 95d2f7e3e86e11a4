#pragma once

#include <memory>

#include "engine/core/World.h"
#include "engine/save/SaveStore.h"
#include "game/session/GameContent.h"

namespace yuki {

// Builds the game scene into the current world from checked content: the canvases, the managers
// with their interface and the world, wired together; then runs the start-up over `store`.
void BuildGameScene(SaveStore& store, const GameContent& content);

// Registers "GameScene" with `world`; each load builds it anew over the same store and content,
// both of which must outlive the world.
void RegisterGameScene(World& world, SaveStore& store, const GameContent& content);

}  // namespace yuki
